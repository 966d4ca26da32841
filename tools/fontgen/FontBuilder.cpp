/*
 * Builds a font in a fixed order: measure each glyph, derive the line box, pack the boxes, paint
 * them on the page, and describe the result last. The glyph list, the size list and the packed
 * spots share one index, the character's position in the charset, so none of them may be reordered
 * or filtered alone.
 */
#include "tools/fontgen/FontBuilder.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "tools/fontgen/ShelfPacker.h"

namespace fontgen {

namespace {

// Pixels of gap handed to the packer; the description states the same number.
constexpr int kSpacing = 2;

// Never below 16; 100 gives 128 and 128 stays 128.
int powerOfTwoAtLeast(int n) {
    int p = 16;
    while (p < n) p *= 2;
    return p;
}

std::vector<BoxSize> sizesOf(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<BoxSize> sizes;
    for (const PlacedGlyph& g : glyphs) sizes.push_back({g.box.width, g.box.height});
    return sizes;
}

// The narrowest power-of-two page that stays no taller than it is wide.
int choosePageWidth(const std::vector<BoxSize>& sizes) {
    int width = 32;
    while (packRows(sizes, width, kSpacing).height > width) width *= 2;
    return width;
}

// Reads the page size, the line box and each glyph's spot, so it can run only after all of them
// are set.
std::string describe(const FontRecipe& recipe, const BuiltFont& font) {
    // The file name alone, because the page lies beside the .fnt file.
    const std::string page = std::filesystem::path(pagePath(recipe.path)).filename().string();
    std::string out;
    out += "info face=\"DejaVu Sans Bold\" size=" + std::to_string(int(recipe.style.size)) +
           " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" +
           std::to_string(kSpacing) + "," + std::to_string(kSpacing) + "\n";
    out += "common lineHeight=" + std::to_string(font.lineHeight) + " base=" + std::to_string(font.base) +
           " scaleW=" + std::to_string(font.page->width()) +
           " scaleH=" + std::to_string(font.page->height()) + " pages=1 packed=0\n";
    out += "page id=0 file=\"" + page + "\"\n";
    out += "chars count=" + std::to_string(font.glyphs.size()) + "\n";
    // yoffset counts from the line's top, while box.top counts from the baseline: with base 38, a
    // glyph whose top is -30 gets 8.
    for (const PlacedGlyph& g : font.glyphs) {
        out += "char id=" + std::to_string(int(g.code)) + " x=" + std::to_string(g.x) +
               " y=" + std::to_string(g.y) + " width=" + std::to_string(g.box.width) +
               " height=" + std::to_string(g.box.height) + " xoffset=" + std::to_string(g.box.left) +
               " yoffset=" + std::to_string(g.box.empty() ? 0 : g.box.top + font.base) +
               " xadvance=" + std::to_string(g.box.advance) + " page=0 chnl=15\n";
    }
    return out;
}

}  // namespace

BuiltFont buildFont(const FontRecipe& recipe) {
    const GlyphPainter painter(recipe.style);
    BuiltFont font;
    // Both start at the baseline, so base cannot become negative. Tops down to -38 and bottoms up
    // to 6 give base 38 and lineHeight 44.
    int top = 0, bottom = 0;
    for (char c : recipe.charset) {
        PlacedGlyph g{c, 0, 0, painter.measure(c)};
        if (!g.box.empty()) {
            top = std::min(top, g.box.top);
            bottom = std::max(bottom, g.box.top + g.box.height);
        }
        // Glyphs without ink are kept too, since their advance is still needed.
        font.glyphs.push_back(g);
    }
    font.base = -top;
    // At least 1, even when no character draws anything.
    font.lineHeight = std::max(1, bottom - top);

    const std::vector<BoxSize> sizes = sizesOf(font.glyphs);
    const int width = choosePageWidth(sizes);
    // Must use the same sizes and gap as choosePageWidth, whose test keeps the height within the
    // width.
    const Packing packing = packRows(sizes, width, kSpacing);
    font.page = std::make_unique<toolkit::CairoCanvas>(width, powerOfTwoAtLeast(packing.height));
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        PlacedGlyph& g = font.glyphs[i];
        g.x = packing.spots[i].x;
        g.y = packing.spots[i].y;
        if (g.box.empty()) continue;
        cairo_t* cr = font.page->cr();
        cairo_save(cr);
        cairo_rectangle(cr, g.x, g.y, g.box.width, g.box.height);
        cairo_clip(cr);
        // Moves the pen so the box's corner lands on the packed spot: x 10 with left -3 puts the
        // pen at 13.
        painter.paint(cr, g.code, g.x - g.box.left, g.y - g.box.top);
        cairo_restore(cr);
    }
    font.description = describe(recipe, font);
    return font;
}

}  // namespace fontgen
