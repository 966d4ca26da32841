// Measures and draws single characters of DejaVu Sans Bold in a GlyphStyle:
// drop shadow, dark outline, vertical gradient fill and a soft gloss on top.
// Hinting is off and antialiasing fixed, so the pixels do not depend on the
// desktop's font settings.
// Required for: the bitmap-font builder and the atlas strips.
#pragma once

#include <cairo.h>

#include "tools/fontgen/GlyphStyle.h"

namespace fontgen {

// Everything a glyph paints (shadow and outline included), in whole pixels
// from the pen position on the baseline, y down.
struct GlyphBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Pixels the pen moves on, outline included.
    int advance = 0;
    bool empty() const { return width == 0 || height == 0; }
};

class GlyphPainter {
public:
    explicit GlyphPainter(const GlyphStyle& style);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // An empty box for characters that draw nothing (space).
    GlyphBox measure(char c) const;
    // Draws with the pen at (x, baseline), in the context's user space.
    void paint(cairo_t* cr, char c, double x, double baseline) const;

private:
    void selectFont(cairo_t* cr) const;
    void glyphPath(cairo_t* cr, char c, double x, double baseline) const;

    GlyphStyle style_;
    cairo_font_options_t* options_;
    cairo_surface_t* scratch_;
    cairo_t* measureCr_;
    // Pixels from the baseline to the top of the digits: the gradient's span.
    double digitHeight_ = 0;
};

}  // namespace fontgen
