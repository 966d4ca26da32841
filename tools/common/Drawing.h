// Drawing helpers both picture generators use the same way: colours,
// ellipses, rounded boxes, vertical gradients and bold text fitted to a width.
// Required for: og_artgen's kit and og_skelart's paint.
#pragma once

#include <cairo.h>

#include <string>

namespace toolkit {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    Rgba mix(const Rgba& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgba lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Rgba darker(double t) const { return mix({0, 0, 0, a}, t); }
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// Adds the ellipse centred on (cx, cy) with radii rx, ry to the current path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Adds a closed rounded box as a new sub-path (the current path is kept).
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a top-to-bottom gradient (keeps the path).
void fillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// The two type faces: DejaVu Sans Bold for small text, Lobster Two (Debian's
// fonts-lobster) for the logo and the headlines.
enum class Face { Text, Display };

// Selects `face` at `size`, smaller when `text` would be wider than maxW
// (when maxW > 0); returns the size chosen and the text's extents at it.
double fitBoldText(cairo_t* cr, const std::string& text, double size, double maxW, cairo_text_extents_t& ext,
                   Face face = Face::Text);

}  // namespace toolkit
