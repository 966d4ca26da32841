// Turns UTF-8 text into pixels with a TrueType font. Fonts are opened once
// per (file, size); a font file that cannot be found falls back to the
// system's DejaVu Sans so text still shows.
// Required for: TTF text labels.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/res/Image.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

class TextRasterizer {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // `fontSize` in pixels (rounded; at most 1024); `maxWidth` in pixels
    // wraps lines at word breaks (0: only at '\n'); `alignment` places the
    // lines of a multi-line text. Straight-alpha pixels in `color`. Empty
    // for empty text, a size below half a pixel, or no usable font.
    static Image render(const std::string& text, const std::string& fontPath, float fontSize, Color4B color,
                        int maxWidth = 0, TextAlignment alignment = TextAlignment::Left);

    // Closes every open font (the next render opens them again).
    static void clearCache();
};

}  // namespace eng
