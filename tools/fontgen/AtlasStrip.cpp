/*
 * Draws a strip in two passes: the style is first shrunk against the measured glyph boxes, then
 * each character is painted into its own cell with that one style. Measuring and painting go
 * through the same painter, so the boxes tested are the boxes drawn.
 */
#include "tools/fontgen/AtlasStrip.h"

#include "tools/fontgen/GlyphPainter.h"

namespace fontgen {

namespace {

bool fitsCells(const GlyphPainter& painter, const StripRecipe& recipe) {
    for (char c : recipe.chars) {
        GlyphBox b = painter.measure(c);
        if (b.width > recipe.cellWidth || b.height > recipe.cellHeight) return false;
    }
    return true;
}

GlyphStyle fittedStyle(const StripRecipe& recipe) {
    GlyphStyle style = recipe.style;
    // Taken before the loop, so outline and shadow keep their proportion to the face at each
    // smaller size.
    const double outlineShare = style.outlineWidth / style.size;
    const double shadowShare = style.shadowDrop / style.size;
    // The floor of 4 ends the search even when nothing fits; the clip in drawStrip then cuts what
    // sticks out.
    while (style.size > 4) {
        if (fitsCells(GlyphPainter(style), recipe)) break;
        style.size -= 0.5;
        style.outlineWidth = style.size * outlineShare;
        style.shadowDrop = style.size * shadowShare;
    }
    return style;
}

}  // namespace

std::unique_ptr<toolkit::CairoCanvas> drawStrip(const StripRecipe& recipe) {
    const int count = int(recipe.chars.size());
    auto canvas = std::make_unique<toolkit::CairoCanvas>(recipe.cellWidth * count, recipe.cellHeight);
    const GlyphPainter painter(fittedStyle(recipe));
    // Centre the digits' box; every other character shares their baseline.
    const GlyphBox digit = painter.measure('0');
    // The box top is negative, being above the baseline. With a 44 pixel cell and a digit box 40
    // high from -36, the baseline is 2 + 36 = 38 and the digit covers 2 to 42.
    const double baseline = (recipe.cellHeight - digit.height) / 2.0 - digit.top;
    cairo_t* cr = canvas->cr();
    for (int i = 0; i < count; ++i) {
        const char c = recipe.chars[size_t(i)];
        const GlyphBox b = painter.measure(c);
        const double cellX = double(i * recipe.cellWidth);
        cairo_save(cr);
        cairo_rectangle(cr, cellX, 0, recipe.cellWidth, recipe.cellHeight);
        // Keeps a glyph that hangs out of its cell from marking the neighbour's.
        cairo_clip(cr);
        painter.paint(cr, c, cellX + (recipe.cellWidth - b.width) / 2.0 - b.left, baseline);
        cairo_restore(cr);
    }
    return canvas;
}

}  // namespace fontgen
