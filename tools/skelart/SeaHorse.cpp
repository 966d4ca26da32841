/*
 * Builds a sea-horse from a closed body, a fin and a tail of many short strokes, all in unit
 * coordinates that are scaled to pixels once. Painting goes in layers: dark outlines of all three
 * parts, then the fin, tail and body fills, then ridges and eye. The layers are opaque and
 * collected in a cairo group, which is blended with the requested alpha at the end. The path
 * helpers start a new path, so a pending path must be stroked or filled before calling them.
 */
#include "tools/skelart/SeaHorse.h"

#include <algorithm>
#include <cmath>

namespace skel {

namespace {

struct Pt {
    double x, y;
};

// All shapes in a unit box: x to the snout, y from -1 (crown) to 1 (curl).
void bodyPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.06, -0.92);
    cairo_line_to(cr, 0.0, -1.04);  // the coronet
    cairo_line_to(cr, 0.08, -0.93);
    cairo_curve_to(cr, 0.2, -0.92, 0.28, -0.84, 0.3, -0.74);
    cairo_curve_to(cr, 0.42, -0.74, 0.52, -0.72, 0.6, -0.68);  // the snout
    cairo_curve_to(cr, 0.66, -0.66, 0.66, -0.57, 0.6, -0.56);
    cairo_curve_to(cr, 0.5, -0.56, 0.4, -0.56, 0.3, -0.54);
    cairo_curve_to(cr, 0.22, -0.48, 0.16, -0.4, 0.18, -0.3);  // the throat
    cairo_curve_to(cr, 0.44, -0.2, 0.5, 0.12, 0.34, 0.32);    // chest and belly
    cairo_curve_to(cr, 0.24, 0.44, 0.12, 0.5, 0.04, 0.56);
    // This short lower edge sits over the thick start of the tail, which begins inside the body at
    // y 0.4.
    cairo_line_to(cr, -0.16, 0.5);
    cairo_curve_to(cr, -0.3, 0.3, -0.3, 0.0, -0.18, -0.3);  // the back
    cairo_curve_to(cr, -0.28, -0.5, -0.24, -0.8, -0.06, -0.92);
    cairo_close_path(cr);
}

void finPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -0.24, -0.2);
    cairo_curve_to(cr, -0.52, -0.22, -0.58, 0.14, -0.27, 0.2);
    cairo_close_path(cr);
}

// A point on the Catmull-Rom curve through `p`, u in 0..1.
Pt along(const Pt* p, int count, double u) {
    // Picks the segment and the position in it: with 8 points, u 0.5 gives 3.5, so halfway between
    // points 3 and 4. The min keeps u = 1 on the last segment with t = 1. At least two points are
    // needed.
    const int n = count - 1, i = std::min(static_cast<int>(u * n), n - 1);
    const double t = u * n - i;
    // The end points stand in for their missing neighbours, so the curve still reaches both ends.
    const Pt &p0 = p[i ? i - 1 : 0], &p1 = p[i], &p2 = p[i + 1], &p3 = p[std::min(i + 2, n)];
    auto mix = [t](double a, double b, double c, double d) {
        // Gives b at t = 0 and c at t = 1, so the curve passes through the listed points.
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                      (3 * b - a - 3 * c + d) * t * t * t);
    };
    return {mix(p0.x, p1.x, p2.x, p3.x), mix(p0.y, p1.y, p2.y, p3.y)};
}

// The tail tapers as it curls forward under the belly.
void strokeTail(cairo_t* cr, double extra) {
    static const Pt kTail[] = {{-0.06, 0.4}, {-0.08, 0.66}, {0.0, 0.86},  {0.16, 0.94},
                               {0.3, 0.86},  {0.28, 0.72},  {0.17, 0.72}, {0.16, 0.8}};
    constexpr int kSteps = 40, kCount = sizeof kTail / sizeof kTail[0];
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A cairo stroke has one width, so the taper needs separate pieces, from 0.22 down to about
    // 0.054. Their round caps overlap and hide the joints.
    for (int i = 0; i < kSteps; ++i) {
        const Pt a = along(kTail, kCount, static_cast<double>(i) / kSteps);
        const Pt b = along(kTail, kCount, static_cast<double>(i + 1) / kSteps);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_set_line_width(cr, 0.22 - 0.17 * i / kSteps + extra);
        cairo_stroke(cr);
    }
}

SeaHorseTint mix(const SeaHorseTint& c, double amount) {
    // Unlike shade in Paint.cpp, the amount is not clamped; it must stay within -1..1 to keep
    // channels in range.
    auto m = [amount](double v) { return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount); };
    return {m(c.r), m(c.g), m(c.b)};
}

void source(cairo_t* cr, const SeaHorseTint& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

}  // namespace

void paintSeaHorse(cairo_t* cr, double cx, double cy, double size, const SeaHorseTint& tint, double alpha) {
    if (size <= 0) return;
    // Line widths are scaled with the drawing, so 1.6 pixels must be divided by the size: at size
    // 40 this is 0.04 units.
    const double line = 1.6 / size;
    const SeaHorseTint light = mix(tint, 0.55), dark = mix(tint, -0.15), ink = mix(tint, -0.75);
    cairo_save(cr);
    // Without the group, a partial alpha would let the outlines and the overlapping tail pieces
    // show through the fills.
    cairo_push_group(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline first, so the fills join without seams.
    source(cr, ink);
    finPath(cr);
    // Twice the wanted width, because the fill covers the inner half.
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    strokeTail(cr, line * 2);
    bodyPath(cr);
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    finPath(cr);
    source(cr, mix(tint, 0.3));
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        const double t = k / 3.0;
        cairo_move_to(cr, -0.25, -0.15 + 0.3 * t);
        // The outer two rays end at x -0.435 and the inner two at about -0.452, following the
        // rounded fin.
        cairo_line_to(cr, -0.46 + 0.05 * std::abs(t - 0.5), -0.16 + 0.32 * t);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
    source(cr, dark);
    strokeTail(cr, 0);
    // The body goes over the tail's root, hiding where the two meet.
    bodyPath(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-0.3, 0, 0.5, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(p, 1, light.r, light.g, light.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Ridges across the belly, then the eye.
    for (int k = 0; k < 5; ++k) {
        const double y = -0.16 + k * 0.12, x = 0.3 + 0.1 * std::sin(0.3 + k * 0.5);
        cairo_move_to(cr, x - 0.2, y - 0.02);
        // The ridges shorten downwards as the belly narrows: 0.26 units across for the first, 0.1
        // for the last.
        cairo_curve_to(cr, x - 0.1, y + 0.03, x - 0.02, y + 0.02, x + 0.06 - 0.04 * k, y - 0.03);
    }
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, 0.45);
    cairo_set_line_width(cr, line * 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, 0.13, -0.72, 0.085, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The pupil sits 0.02 ahead of the white, so the creature looks towards its snout.
    cairo_arc(cr, 0.15, -0.72, 0.05, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.08, 0.04, 0.16);
    cairo_fill(cr);
    cairo_arc(cr, 0.13, -0.745, 0.018, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // Popping also undoes the translate and scale made inside the group, so the finished picture
    // is painted in the caller's coordinates.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace skel
