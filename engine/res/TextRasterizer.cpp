/*
 * Draws text through SDL_ttf and hands back a plain Image. render() checks the size, borrows a
 * font from a process-wide cache, then takes the text through two SDL surfaces, the second in a
 * fixed RGBA byte order, and copies that one out. The cache owns the fonts, so a font pointer is
 * good only until clearCache().
 */
#include "engine/res/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"

namespace eng {

namespace {

constexpr float kMaxFontSize = 1024.f;

class FontCache {
public:
    ~FontCache() { clear(); }

    // Starts SDL_ttf on demand, also after clear() has shut it down. The key holds the resolved
    // file, so missing names asked for at one size share one default font. A failed open is not
    // stored and is tried again next time.
    TTF_Font* get(const std::string& fontPath, int size) {
        if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
        std::string file = FileUtils::getInstance().fullPathForFilename(fontPath);
        if (file.empty()) {
            log::missingAsset(fontPath, "font missing, using the default font");
            file = TextRasterizer::kDefaultFontPath;
        }
        auto key = std::make_pair(file, size);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) {
            log::brokenAsset(file, "unreadable font");
            return nullptr;
        }
        fonts_.emplace(std::move(key), font);
        return font;
    }

    void clear() {
        // Fonts must be closed before TTF_Quit() shuts the library down.
        for (auto& entry : fonts_) TTF_CloseFont(entry.second);
        fonts_.clear();
        if (TTF_WasInit()) TTF_Quit();
    }

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

int wrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies an RGBA32 surface, scaling coverage by the colour's alpha.
Image toImage(SDL_Surface* rgba, uint8_t alpha) {
    Image image(rgba->w, rgba->h);
    if (image.empty() || SDL_LockSurface(rgba) != 0) return {};
    size_t rowBytes = size_t(rgba->w) * 4;
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    uint8_t* dst = image.pixels().data();
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4, while Image rows are
        // packed.
        std::memcpy(dst + rowBytes * size_t(y), src + size_t(rgba->pitch) * size_t(y), rowBytes);
    }
    SDL_UnlockSurface(rgba);
    if (alpha != 255) {
        for (size_t i = 3; i < image.pixels().size(); i += 4) {
            // Adding 127 rounds to nearest: coverage 200 at alpha 130 gives 26127 / 255 = 102,
            // where plain division would give 101.
            dst[i] = uint8_t((unsigned(dst[i]) * alpha + 127) / 255);
        }
    }
    return image;
}

}  // namespace

Image TextRasterizer::render(const std::string& text, const std::string& fontPath, float fontSize,
                             Color4B color, int maxWidth, TextAlignment alignment) {
    // The negated >= also rejects NaN. From 0.5 up, rounding gives at least 1; 2000 becomes 1024.
    if (text.empty() || !(fontSize >= 0.5f)) return {};
    int size = int(std::lround(std::fmin(fontSize, kMaxFontSize)));
    TTF_Font* font = fontCache().get(fontPath, size);
    if (!font) return {};
    // The alignment sticks to the shared cached font, so each render sets its own.
    TTF_SetFontWrappedAlign(font, wrappedAlign(alignment));
    // Opaque ink; the colour's alpha is applied afterwards so the result does
    // not depend on how this SDL_ttf version treats it.
    SDL_Color ink{color.r, color.g, color.b, 255};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, Uint32(maxWidth > 0 ? maxWidth : 0));
    if (!rendered) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    Image image = toImage(rgba, color.a);
    SDL_FreeSurface(rgba);
    return image;
}

void TextRasterizer::clearCache() { fontCache().clear(); }

}  // namespace eng
