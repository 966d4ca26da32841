// Small cairo helpers shared by the effect and figure drawers: colours,
// soft glows, glossy spheres, stars and outlined text.
// Required for: Motifs.cpp.
#pragma once

#include <cairo.h>

#include <string>

namespace skel {

struct Rgb {
    double r = 1, g = 1, b = 1;
};

// "#rrggbb"; anything else reads as white.
Rgb parseColour(const std::string& hex);
// Mixes towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgb shade(const Rgb& c, double amount);
void setColour(cairo_t* cr, const Rgb& c, double alpha = 1.0);

// A radial glow filling the ellipse inscribed in (cx ± rx, cy ± ry).
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha = 1.0);
// A soft dark shadow filling the ellipse inscribed in (cx ± rx, cy ± ry).
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A shaded ball with a highlight.
void sphere(cairo_t* cr, double cx, double cy, double r, const Rgb& c);
// Closed star path with `points` tips.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a vertical gradient from `top` to `bottom`.
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);
// Bold text centred on (cx, cy), shrunk to fit `maxW` (when positive), with a dark outline.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxW,
                  const Rgb& fill, const Rgb& outline);
// The bubbles' shading on any shape inside (x0, y0)-(x1, y1): a body gradient
// lit from the upper left, a rim of light on the lower right and an outline
// in a deep tone of `base`. The path is consumed.
void glossyFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& base, double outline);
// Dark outline then fill of the current path (the path is consumed).
void strokeAndFill(cairo_t* cr, const Rgb& fill, const Rgb& outline, double width);

}  // namespace skel
