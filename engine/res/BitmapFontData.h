// The contents of a bitmap-font description (.fnt, BMFont text format):
// metrics, page pictures, glyph boxes and kerning pairs. Pure data; the
// BitmapFont loads the pages. Format: docs/formats.md.
// Required for: BitmapFont, the bitmap-font fuzz target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {

struct BitmapGlyph {
    uint32_t id = 0;
    // Page pixels, top-left origin, y down.
    Rect rect;
    // Pixels from the pen position to the box's top-left (y down from the top of the line).
    float xOffset = 0.f;
    float yOffset = 0.f;
    // Pixels the pen moves right after this glyph.
    float xAdvance = 0.f;
    int page = 0;
};

struct BitmapFontData {
    std::string face;
    int size = 0;
    // Pixels between two lines' tops; pixels from a line's top to its baseline.
    int lineHeight = 0;
    int base = 0;
    // Page file names as written (relative to the .fnt file's folder), by page id.
    std::vector<std::string> pages;
    std::unordered_map<uint32_t, BitmapGlyph> glyphs;
    std::unordered_map<uint64_t, int> kernings;

    // Null when absent.
    const BitmapGlyph* glyph(uint32_t codePoint) const;
    // Extra pixels between `first` and `second` (0 when the pair has none).
    int kerning(uint32_t first, uint32_t second) const;

    // Nothing (and `error` says why) on a malformed line, a missing
    // "common" line, pages missing or out of range, or impossible values.
    static std::optional<BitmapFontData> parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace eng
