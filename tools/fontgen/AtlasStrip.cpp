#include "tools/fontgen/AtlasStrip.h"

#include "tools/fontgen/GlyphPainter.h"

namespace fontgen {

namespace {

bool fitsCells(const GlyphPainter& painter, const StripSpec& spec) {
    for (char c : spec.chars) {
        GlyphBox b = painter.measure(c);
        if (b.width > spec.cellWidth || b.height > spec.cellHeight) return false;
    }
    return true;
}

GlyphStyle fittedStyle(const StripSpec& spec) {
    GlyphStyle style = spec.style;
    const double outlineShare = style.outlineWidth / style.size;
    const double shadowShare = style.shadowDrop / style.size;
    while (style.size > 4) {
        if (fitsCells(GlyphPainter(style), spec)) break;
        style.size -= 0.5;
        style.outlineWidth = style.size * outlineShare;
        style.shadowDrop = style.size * shadowShare;
    }
    return style;
}

}  // namespace

std::unique_ptr<toolkit::CairoCanvas> drawStrip(const StripSpec& spec) {
    const int count = int(spec.chars.size());
    auto canvas = std::make_unique<toolkit::CairoCanvas>(spec.cellWidth * count, spec.cellHeight);
    const GlyphPainter painter(fittedStyle(spec));
    // Centre the digits' box; every other character shares their baseline.
    const GlyphBox digit = painter.measure('0');
    const double baseline = (spec.cellHeight - digit.height) / 2.0 - digit.top;
    cairo_t* cr = canvas->cr();
    for (int i = 0; i < count; ++i) {
        const char c = spec.chars[size_t(i)];
        const GlyphBox b = painter.measure(c);
        const double cellX = double(i * spec.cellWidth);
        cairo_save(cr);
        cairo_rectangle(cr, cellX, 0, spec.cellWidth, spec.cellHeight);
        cairo_clip(cr);
        painter.paint(cr, c, cellX + (spec.cellWidth - b.width) / 2.0 - b.left, baseline);
        cairo_restore(cr);
    }
    return canvas;
}

}  // namespace fontgen
