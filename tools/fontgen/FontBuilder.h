// Turns a FontRecipe into a bitmap font: one page picture holding every glyph
// and its BMFont text description (format: docs/formats.md, "Bitmap fonts").
// The line box is fitted to the glyphs' ink, so a number label is no taller
// than its digits and centres where it is placed.
// Required for: main, the sample sheet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/common/CairoCanvas.h"
#include "tools/fontgen/Catalog.h"
#include "tools/fontgen/GlyphPainter.h"

namespace fontgen {

struct PlacedGlyph {
    char code = 0;
    // Top-left corner on the page, pixels.
    int x = 0;
    int y = 0;
    GlyphBox box;
};

struct BuiltFont {
    std::string description;
    std::unique_ptr<toolkit::CairoCanvas> page;
    // Pixels between line tops; pixels from a line's top to its baseline.
    int lineHeight = 0;
    int base = 0;
    std::vector<PlacedGlyph> glyphs;
};

BuiltFont buildFont(const FontRecipe& recipe);

}  // namespace fontgen
