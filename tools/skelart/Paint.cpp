/*
 * Turns colour strings into channel values and paints glows, shadows, balls, stars, text and
 * glossy or outlined shapes. Nothing is kept between calls here; the cairo context carries the
 * path and the source. Callers build a path first, for instance with starPath or roundedRect, and
 * then glossyFill or strokeAndFill paints and consumes it. glow and shadow restore the context's
 * settings, while the other painters leave changes such as the source or line width behind.
 */
#include "tools/skelart/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/common/Drawing.h"

namespace skel {

// Checks just the length and the '#'. "#ff8000" gives 1, 128/255 (about 0.5) and 0; a channel with
// no hex digits reads as 0, not as white.
Rgb parseColour(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') return {};
    auto channel = [&](int at) { return std::strtol(hex.substr(at, 2).c_str(), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

// Moves each channel the fraction t of its way to 1 or to 0: 0.4 becomes 0.7 for amount 0.5 and
// 0.2 for -0.5.
Rgb shade(const Rgb& c, double amount) {
    const double t = std::clamp(amount, -1.0, 1.0);
    auto mix = [t](double v) { return t >= 0 ? v + (1 - v) * t : v * (1 + t); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

void setColour(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha) {
    // A zero scale is an invalid matrix, which would put the whole context into an error state and
    // stop later drawing too.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling the unit circle by (rx, ry) stretches the circle and its gradient together into the
    // ellipse.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb core = shade(c, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0.0, core.r, core.g, core.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.6);
    // Keeps the colour and drops just the alpha, so the edge fades without a change of hue.
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this releases ours.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Same unit-circle method as glow, with one fixed near-black tone.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0, 0.06, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.02, 0, 0.06, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void sphere(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    // The small inner circle is offset by about 0.53 r and still lies inside the outer one, so the
    // gradient covers the whole ball.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Rgb hi = shade(c, 0.55), lo = shade(c, -0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    toolkit::ellipsePath(cr, cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.18);
    cairo_fill(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate half a step apart, starting straight up: 5 points put a
        // vertex every 36 degrees. `turn` is in radians.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    toolkit::roundRect(cr, x, y, w, h, r);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    toolkit::fillVertical(cr, y0, y1, {top.r, top.g, top.b}, {bottom.r, bottom.g, bottom.b});
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxW,
                  const Rgb& fill, const Rgb& outline) {
    cairo_text_extents_t e;
    // Everything below must use the fitted size and its extents, not the size asked for.
    size = toolkit::fitBoldText(cr, text, size, maxW, e);
    cairo_new_path(cr);
    // Subtracting the bearings centres the inked box, not the baseline: y_bearing -20 and height
    // 20 put the baseline 10 below cy.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, outline);
    cairo_set_line_width(cr, std::max(2.0, size * 0.16));
    cairo_stroke_preserve(cr);
    fillVertical(cr, cy - e.height / 2, cy + e.height / 2, shade(fill, 0.5), fill);
    cairo_new_path(cr);
}

void glossyFill(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& base, double outline) {
    const double w = x1 - x0, h = y1 - y0, reach = std::max(w, h);
    const Rgb hi = shade(base, 0.35), lo = shade(base, -0.5), rim = shade(base, 0.55);
    cairo_pattern_t* body = cairo_pattern_create_radial(x0 + w * 0.32, y0 + h * 0.25, reach * 0.05,
                                                        x0 + w * 0.45, y0 + h * 0.45, reach * 0.75);
    cairo_pattern_add_color_stop_rgb(body, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(body, 0.4, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(body, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, body);
    // The path is kept because the rim light and the outline need it again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Clear inside 0.35 of `reach`, then rising to half opacity at 0.7. Both circles sit up and
    // left of the middle, so the lower right gets the most light.
    cairo_pattern_t* light = cairo_pattern_create_radial(x0 + w * 0.4, y0 + h * 0.35, reach * 0.35,
                                                         x0 + w * 0.45, y0 + h * 0.45, reach * 0.7);
    cairo_pattern_add_color_stop_rgba(light, 0, rim.r, rim.g, rim.b, 0);
    cairo_pattern_add_color_stop_rgba(light, 1, rim.r, rim.g, rim.b, 0.5);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, shade(base, -0.6), 0.85);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

void strokeAndFill(cairo_t* cr, const Rgb& fill, const Rgb& outline, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking first lets the fill cover the inner half of the line; glossyFill strokes last and
    // shows the full width.
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

}  // namespace skel
