/*
 * Draws named pictures such as flames, potions and animals as cairo vector art. drawMotif looks
 * the name up in the table from drawers(), packs the hint's size and parsed colours into a Box and
 * runs the drawer found there between a save and a restore. A drawer paints from back to front, so
 * the order of its steps decides what covers what. Positions come from the box size, with some
 * fixed pixel insets and line widths. The animated motifs also read the hint's progress and keep
 * no state between frames.
 */
#include "tools/skelart/Motifs.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/common/Drawing.h"
#include "tools/skelart/Paint.h"
#include "tools/skelart/SeaHorse.h"

namespace skel {

namespace {

// Every drawer paints into a w × h box whose origin is the top-left corner.
struct Box {
    double w, h;
    Rgb c1, c2;
    // Held by reference, so a Box must not outlive the Hint it was built from; drawMotif uses the
    // Box only within its own call.
    const Hint& hint;
    double cx() const { return w / 2; }
    double cy() const { return h / 2; }
    // The shorter side. Shapes sized from it stay round and fit whichever way the box is
    // stretched: 200 by 80 gives 80.
    double m() const { return std::min(w, h); }
};

using Drawer = std::function<void(cairo_t*, const Box&)>;

const Rgb kInk{0.09, 0.05, 0.2};
const Rgb kGold{1.0, 0.81, 0.29};

// Starts a new path first, so an outline left behind by an earlier step is not painted again, and
// leaves the ellipse as the current path for the caller to fill or stroke.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    toolkit::ellipsePath(cr, cx, cy, rx, ry);
}

// Paints a mirrored pair at cx - gap and cx + gap, both open or both shut. An open eye is a stack
// of white, iris, pupil and a small glint at the upper left, so the order matters; iris and pupil
// sit slightly low in the white. With a gap of 0 both land on one spot, which is how drawThreeEye
// gets its single middle eye.
void eyes(cairo_t* cr, double cx, double cy, double gap, double r, bool shut, const Rgb& iris) {
    for (int s = -1; s <= 1; s += 2) {
        const double x = cx + s * gap;
        if (shut) {
            cairo_new_path(cr);
            // Cairo's angles grow clockwise on screen because y points down, so 0.15 to 0.85 pi
            // passes through the bottom of the circle and gives a sagging lid. The smiling mouths
            // further down use the same kind of span.
            cairo_arc(cr, x, cy, r, 0.15 * M_PI, 0.85 * M_PI);
            setColour(cr, kInk);
            // The lid line scales with the eye but keeps a minimum: r = 10 gives 3.5, while r = 4
            // would give 1.4 and is raised to 1.5.
            cairo_set_line_width(cr, std::max(1.5, r * 0.35));
            cairo_stroke(cr);
            continue;
        }
        ellipse(cr, x, cy, r, r * 1.1);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        ellipse(cr, x, cy + r * 0.1, r * 0.6, r * 0.7);
        setColour(cr, iris);
        cairo_fill(cr);
        ellipse(cr, x, cy + r * 0.15, r * 0.3, r * 0.35);
        setColour(cr, kInk);
        cairo_fill(cr);
        ellipse(cr, x - r * 0.25, cy - r * 0.25, r * 0.18, r * 0.18);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
    }
}

void drawGlow(cairo_t* cr, const Box& b) { glow(cr, b.cx(), b.cy(), b.w / 2, b.h / 2, b.c1); }

// Works in a space where the box spans -1 to 1 both ways, so a box that is not square gets an oval
// ring whose line width is stretched along with it.
void drawRing(cairo_t* cr, const Box& b) {
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.cy());
    cairo_scale(cr, b.w / 2, b.h / 2);
    // Three strokes on the same circle, each narrower and more opaque: widths 0.22, 0.15 and 0.08
    // with alpha 0.25, 0.55 and 0.85. This gives a soft edge round a pale bright core. The widest
    // stroke ends at 0.82 + 0.11 = 0.93, still inside the box.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 0.82, 0, 2 * M_PI);
        setColour(cr, i == 2 ? shade(b.c1, 0.7) : b.c1, 0.25 + 0.3 * i);
        cairo_set_line_width(cr, 0.22 - 0.07 * i);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawSpark(cairo_t* cr, const Box& b) {
    glow(cr, b.cx(), b.cy(), b.w / 2.4, b.h / 2.4, b.c1, 0.6);
    // The inner radius is far smaller than the outer (a ninth of the short side against a half),
    // which turns a four-pointed star into a thin glint.
    starPath(cr, b.cx(), b.cy(), b.m() / 2, b.m() / 9, 4);
    setColour(cr, shade(b.c1, 0.75));
    cairo_fill(cr);
}

void drawStar(cairo_t* cr, const Box& b) {
    glow(cr, b.cx(), b.cy(), b.w / 2, b.h / 2, b.c1, 0.5);
    // The star is set 3% low. Its reach below the centre is at most 0.03 + 0.42, plus 0.015 for
    // half the outline, so it stays within the half box.
    starPath(cr, b.cx(), b.cy() + b.m() * 0.03, b.m() * 0.42, b.m() * 0.19, 5);
    // The stroke below outlines this same star without building it again, so it depends on
    // fillVertical leaving the path in place. Other drawers count on that too, and those that move
    // on to a different shape start a new path first.
    fillVertical(cr, b.cy() - b.m() / 2, b.cy() + b.m() / 2, shade(b.c1, 0.6), shade(b.c1, -0.15));
    setColour(cr, shade(b.c1, -0.5));
    cairo_set_line_width(cr, b.m() * 0.03);
    cairo_stroke(cr);
}

// Twelve wedges stand 30 degrees apart. Each is 0.18 radians wide, about 10 degrees, so the gaps
// are about twice as wide as the rays.
void drawRays(cairo_t* cr, const Box& b) {
    const int n = 12;
    const double r = b.m() / 2;
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.cy());
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, r, a - 0.09, a + 0.09);
        cairo_close_path(cr);
        // The gradient runs from the centre to the tip and ends fully transparent, so the rays
        // have no hard outer edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
        cairo_pattern_add_color_stop_rgba(p, 0, b.c1.r, b.c1.g, b.c1.b, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, b.c1.r, b.c1.g, b.c1.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the source, so the pattern can be released as
        // soon as it has been used; without this each ray would leak one.
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

// A magic orb: a glass ball with light swirling inside it round a bright core.
void drawOrb(cairo_t* cr, const Box& b) {
    const double cx = b.cx(), cy = b.cy(), r = b.m() * 0.36;
    glow(cr, cx, cy, b.w / 2, b.h / 2, b.c1, 0.45);
    sphere(cr, cx, cy, r, shade(b.c1, -0.25));
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * M_PI);
    // Confines the swirling arms, with their width and round caps, to just inside the glass. The
    // restore after the loop lifts the clip again, which the rim and the corner sparkle need: the
    // sparkle lies about 0.81 r from the centre and reaches past the ball's edge.
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 3; ++arm) {
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            // Each arm starts a third of a turn after the last, winds through 2.6 radians (about
            // 149 degrees) and moves outwards from 0.15 r to 0.95 r. The factor 0.8 on y flattens
            // the swirl, as if it were seen at a tilt.
            const double t = i / 20.0, a = arm * 2 * M_PI / 3 + t * 2.6, d = r * (0.15 + 0.8 * t);
            cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.8);
        }
        setColour(cr, shade(b.c1, 0.55), 0.7);
        cairo_set_line_width(cr, std::max(1.5, r * 0.12));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The core goes over the inner ends of the arms, and the highlight, rim and sparkle follow so
    // that they lie on top of the glass.
    glow(cr, cx, cy, r * 0.55, r * 0.55, shade(b.c1, 0.7), 0.9);
    ellipse(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16);
    setColour(cr, {1, 1, 1}, 0.75);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, shade(b.c1, 0.6), 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
    starPath(cr, cx + r * 0.55, cy - r * 0.6, r * 0.28, r * 0.07, 4);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

// The rainbow ball: a glossy sphere of six colour slices with a bright centre.
void drawRainbow(cairo_t* cr, const Box& b) {
    static const Rgb bands[] = {{1, .3, .3},  {1, .6, .2}, {1, .9, .3},
                                {.4, .9, .4}, {.3, .6, 1}, {.7, .4, 1}};
    const double cx = b.cx(), cy = b.cy(), r = b.m() * 0.4;
    glow(cr, cx, cy, b.w / 2, b.h / 2, {1, 1, 1}, 0.4);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        // Subtracting a quarter turn puts the first slice's edge at the top. Slice 0 covers -90 to
        // -30 degrees and the rest follow clockwise, 60 degrees each. The move to the centre
        // before the arc is what makes it a wedge.
        cairo_arc(cr, cx, cy, r, i * M_PI / 3 - M_PI / 2, (i + 1) * M_PI / 3 - M_PI / 2);
        cairo_close_path(cr);
        setColour(cr, bands[i]);
        cairo_fill(cr);
    }
    // Shading over the slices makes them a ball.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    // From the offset highlight outwards the overlay goes from white at 0.55 to clear at just over
    // half way, then to a dark violet at the rim. It must come after the slices, since it only
    // tints what is already there.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0, 0.2, 0.45);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    glow(cr, cx, cy, r * 0.4, r * 0.4, {1, 1, 1}, 0.8);
    ellipse(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16);
    setColour(cr, {1, 1, 1}, 0.7);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
}

// Three flames of the same form are nested, sharing a base at 0.92 h. Their width factors are 1,
// 0.7 and 0.4 and their tips sit at 0.08, 0.28 and 0.48 h, so each later one lies inside the one
// before and is paler.
void drawFlame(cairo_t* cr, const Box& b) {
    glow(cr, b.cx(), b.h * 0.62, b.w / 2, b.h * 0.38, b.c1, 0.6);
    for (int layer = 0; layer < 3; ++layer) {
        const double s = 1 - layer * 0.3;
        const double base = b.h * 0.92, top = b.h * (0.08 + layer * 0.2);
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx(), top);
        // Right side from tip to base, then the left side back up with mirrored control points.
        // Changing one curve means changing the other to match.
        cairo_curve_to(cr, b.cx() + b.w * 0.45 * s, b.h * 0.45, b.cx() + b.w * 0.38 * s, base, b.cx(), base);
        cairo_curve_to(cr, b.cx() - b.w * 0.38 * s, base, b.cx() - b.w * 0.45 * s, b.h * 0.45, b.cx(), top);
        setColour(cr, layer == 0 ? b.c1 : layer == 1 ? shade(b.c1, 0.35) : Rgb{1, 0.97, 0.8}, 0.95);
        cairo_fill(cr);
    }
}

void drawFlameOrb(cairo_t* cr, const Box& b) {
    drawFlame(cr, b);
    // The ball shares the centre of the flame's glow at 0.62 h and has a fixed orange colour, so
    // only the flame follows the hint's colour.
    sphere(cr, b.cx(), b.h * 0.62, b.m() * 0.22, {1, 0.45, 0.1});
}

void drawSwirl(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), b.cy(), b.m() * 0.44, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, b.cx(), b.cy());
    for (int arm = 0; arm < 3; ++arm) {
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            const double a = arm * 2 * M_PI / 3 + t * 3.2;
            // The arms run inwards here, from 0.42 of the short side at t = 0 down to the centre
            // at t = 1, while turning 3.2 radians, a little over half a turn. The white glow at
            // the end covers the point where the three meet.
            const double r = b.m() * 0.42 * (1 - t);
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        setColour(cr, shade(b.c1, 0.3 - 0.2 * arm), 0.9);
        cairo_set_line_width(cr, b.m() * 0.07);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    glow(cr, b.cx(), b.cy(), b.m() * 0.15, b.m() * 0.15, {1, 1, 1}, 0.8);
}

// Builds a zigzag, across the box when wide and down it otherwise, without painting it. The
// offsets come from arithmetic on the index and seed and not from a random source, so the same
// seed gives the same path each time. drawBolt depends on this to lay its core exactly over its
// halo.
void boltPath(cairo_t* cr, const Box& b, int seed, bool wide) {
    cairo_new_path(cr);
    const int steps = wide ? 14 : 5;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The remainder is 0 to 8, so the jitter runs from -1 to 1 in quarters. Seed 1 starts
        // 0.25, -0.25, -0.75, 1. As 7 and 9 share no factor, nine points in a row take nine
        // different offsets. The seeds in use are positive, which keeps the remainder from going
        // negative.
        const double jitter = ((i * 7 + seed * 5) % 9 - 4) / 4.0;
        if (wide)
            cairo_line_to(cr, t * b.w, b.cy() + jitter * b.h * 0.3);
        else
            cairo_line_to(cr, b.cx() + jitter * b.w * 0.2, t * b.h);
    }
}

// Strokes the same zigzag twice: a wide halo in the second colour at half alpha, then a narrow
// solid core in the first. The path is built anew for each pass because cairo_stroke clears it.
void drawBolt(cairo_t* cr, const Box& b, int seed, bool wide) {
    for (int pass = 0; pass < 2; ++pass) {
        boltPath(cr, b, seed, wide);
        setColour(cr, pass ? b.c1 : b.c2, pass ? 1.0 : 0.5);
        cairo_set_line_width(cr, b.m() * (pass ? 0.08 : 0.22));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// A bar across the full width, clear at the top and bottom edges and nearly solid white along the
// middle. The outer stops keep the hint's colour at alpha 0, so the fade passes through that tint.
void drawBand(cairo_t* cr, const Box& b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, b.h);
    cairo_pattern_add_color_stop_rgba(p, 0, b.c1.r, b.c1.g, b.c1.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, b.c1.r, b.c1.g, b.c1.b, 0);
    cairo_rectangle(cr, 0, 0, b.w, b.h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A light cone, 0.4 of the width at the top and the full width at the foot. The gradient spans the
// whole box and not the cone at each height, so the sides are clear only at the foot. At the top,
// where the side stands at 0.3 w, alpha is still 0.6 * 0.85 = 0.51.
void drawBeam(cairo_t* cr, const Box& b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, b.w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, b.c1.r, b.c1.g, b.c1.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, b.c1.r, b.c1.g, b.c1.b, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, b.w * 0.3, 0);
    cairo_line_to(cr, b.w * 0.7, 0);
    cairo_line_to(cr, b.w, b.h);
    cairo_line_to(cr, 0, b.h);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawRunes(cairo_t* cr, const Box& b) {
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Adding a half centres each sign in its ninth of the width, leaving half a step free at
        // both ends.
        const double x = (i + 0.5) * b.w / n;
        // The signs differ by index alone: the number of points cycles through 3, 4, 5, 6 and each
        // is turned 0.4 radians further than the last.
        starPath(cr, x, b.cy(), b.h * 0.35, b.h * 0.14, 3 + i % 4, i * 0.4);
        setColour(cr, i % 2 ? b.c1 : b.c2, 0.9);
        cairo_fill(cr);
    }
}

void drawPlate(cairo_t* cr, const Box& b) {
    // The frame uses fixed pixels. A 6 wide stroke on an outline inset by 4 covers 1 to 7 from the
    // edge, so it is not cut off. The inner line at inset 12 needs a box more than 24 units wide
    // and high.
    roundedRect(cr, 4, 4, b.w - 8, b.h - 8, b.h * 0.35);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.15), shade(b.c1, -0.3));
    cairo_set_line_width(cr, 6);
    setColour(cr, kGold);
    cairo_stroke(cr);
    roundedRect(cr, 12, 12, b.w - 24, b.h - 24, b.h * 0.28);
    setColour(cr, b.c2, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        // The two stars are centred 26 units in from the left and right edges, so they keep their
        // distance from the frame however long the plate is.
        starPath(cr, b.cx() + s * (b.w / 2 - 26), b.cy(), 12, 5, 4);
        setColour(cr, kGold);
        cairo_fill(cr);
    }
}

// An empty text is drawn as a question mark, so the motif still shows something. The outline
// choice tests the hint's own second colour and not the box's, because drawMotif has already
// replaced a missing one with the first colour; testing b.c2 could not tell the cases apart, and
// ink would not be chosen.
void drawText(cairo_t* cr, const Box& b) {
    outlinedText(cr, b.hint.text.empty() ? "?" : b.hint.text, b.cx(), b.cy(), b.h * 0.72, b.w * 0.94, b.c1,
                 b.hint.c2.empty() ? kInk : shade(b.c2, -0.5));
}

void drawHeart(cairo_t* cr, const Box& b) {
    glow(cr, b.cx(), b.cy(), b.w / 2, b.h / 2, b.c1, 0.4);
    // Everything hangs on s and on a y raised by a quarter of s. With a short side of 100, s is
    // 38, the notch lies 20.9 above the box centre and the lower tip 30.4 below it.
    const double s = b.m() * 0.38, x = b.cx(), y = b.cy() - s * 0.25;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 1.05);
    // Left half from the lower tip up to the notch, then the right half back with mirrored control
    // points.
    cairo_curve_to(cr, x - s * 1.4, y + s * 0.1, x - s * 0.7, y - s * 0.95, x, y - s * 0.3);
    cairo_curve_to(cr, x + s * 0.7, y - s * 0.95, x + s * 1.4, y + s * 0.1, x, y + s * 1.05);
    fillVertical(cr, y - s, y + s, shade(b.c1, 0.4), shade(b.c1, -0.2));
    setColour(cr, shade(b.c1, -0.55));
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
}

void drawGear(cairo_t* cr, const Box& b) {
    const double ro = b.m() * 0.46, ri = b.m() * 0.36;
    cairo_new_path(cr);
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2 * M_PI / 40;
        // Halving the index pairs the points up: 0 and 1 on the outer radius, 2 and 3 on the
        // inner, and so on. Forty points 9 degrees apart therefore give ten teeth with flat tops
        // and flat gaps, one every 36 degrees.
        const double r = (i / 2) % 2 ? ri : ro;
        cairo_line_to(cr, b.cx() + r * std::cos(a), b.cy() + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.3), b.c2);
    setColour(cr, shade(b.c2, -0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The hub is painted as an ink disc and not cut out, so what lies behind the gear does not
    // show through it.
    cairo_arc(cr, b.cx(), b.cy(), b.m() * 0.12, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
}

// A flat top and two mirrored sides that meet in a point at 0.92 h. The gold border reuses the
// path left by fillVertical.
void drawShield(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    cairo_move_to(cr, b.w * 0.15, b.h * 0.15);
    cairo_line_to(cr, b.w * 0.85, b.h * 0.15);
    cairo_curve_to(cr, b.w * 0.85, b.h * 0.6, b.w * 0.7, b.h * 0.8, b.cx(), b.h * 0.92);
    cairo_curve_to(cr, b.w * 0.3, b.h * 0.8, b.w * 0.15, b.h * 0.6, b.w * 0.15, b.h * 0.15);
    cairo_close_path(cr);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.3), shade(b.c1, -0.4));
    setColour(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawBubble(cairo_t* cr, const Box& b) {
    const double r = b.m() * 0.45;
    // The gradient starts at half the radius. Inside that circle cairo extends the first stop, so
    // the middle stays almost clear at alpha 0.1 and the colour gathers towards the rim, as in a
    // thin film.
    cairo_pattern_t* p = cairo_pattern_create_radial(b.cx(), b.cy(), r * 0.5, b.cx(), b.cy(), r);
    cairo_pattern_add_color_stop_rgba(p, 0, b.c1.r, b.c1.g, b.c1.b, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 1, b.c1.r, b.c1.g, b.c1.b, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), b.cy(), r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    ellipse(cr, b.cx() - r * 0.35, b.cy() - r * 0.35, r * 0.25, r * 0.15);
    setColour(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

// Two mirrored curves from a point at the top. Their control points lie on or inside the box, and
// a Bezier curve does not leave the hull of its control points, so the drop is not cut off at the
// sides.
void drawDrop(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx(), 1);
    cairo_curve_to(cr, b.w, b.h * 0.6, b.w * 0.8, b.h - 1, b.cx(), b.h - 1);
    cairo_curve_to(cr, b.w * 0.2, b.h - 1, 0, b.h * 0.6, b.cx(), 1);
    setColour(cr, shade(b.c1, 0.4), 0.9);
    cairo_fill(cr);
}

void drawSmoke(cairo_t* cr, const Box& b) {
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.3 radians are about 74 degrees, so five puffs go once round the centre,
        // slightly unevenly. Each reaches at most 0.18 + 0.3 = 0.48 of the box from the middle,
        // which keeps the cloud inside.
        const double a = i * 1.3;
        glow(cr, b.cx() + std::cos(a) * b.w * 0.18, b.cy() + std::sin(a) * b.h * 0.18, b.w * 0.3, b.h * 0.3,
             b.c1, 0.7);
    }
}

// Points upwards. The head spans 0.1 to 0.9 of the width and ends at half height, where the
// narrower shaft of 0.35 to 0.65 takes over.
void drawArrow(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx(), b.h * 0.08);
    cairo_line_to(cr, b.w * 0.9, b.h * 0.5);
    cairo_line_to(cr, b.w * 0.65, b.h * 0.5);
    cairo_line_to(cr, b.w * 0.65, b.h * 0.92);
    cairo_line_to(cr, b.w * 0.35, b.h * 0.92);
    cairo_line_to(cr, b.w * 0.35, b.h * 0.5);
    cairo_line_to(cr, b.w * 0.1, b.h * 0.5);
    cairo_close_path(cr);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.5), b.c1);
    setColour(cr, shade(b.c1, -0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Flies to the right: the tail starts as a clear point at the left edge and the gradient brightens
// towards the head.
void drawMeteor(cairo_t* cr, const Box& b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, b.w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, b.c1.r, b.c1.g, b.c1.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.7, b.c2.r, b.c2.g, b.c2.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, b.cy());
    cairo_line_to(cr, b.w * 0.85, b.h * 0.1);
    // The line before ends at 0.1 h, exactly where this arc begins (0.5 h - 0.4 h), so tail and
    // head join without a step. The head ends at 0.85 w + 0.4 h: a box of 160 by 60 gives 136 + 24
    // = 160, and a taller one at that width would push it over the edge.
    cairo_arc(cr, b.w * 0.85, b.cy(), b.h * 0.4, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawPotion(cairo_t* cr, const Box& b) {
    const double r = b.w * 0.4, cy = b.h * 0.64;
    glow(cr, b.cx(), cy, b.w / 2, b.h * 0.36, b.c1, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), cy, r, 0, 2 * M_PI);
    setColour(cr, {0.85, 0.9, 1}, 0.5);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Closing an arc that covers less than half a circle draws a straight chord, which is the
    // level surface of the liquid. It lies about 0.26 r below the middle of the bottle, and the
    // smaller radius leaves a wall of glass around it.
    cairo_arc(cr, b.cx(), cy, r * 0.85, 0.1 * M_PI, 0.9 * M_PI);
    cairo_close_path(cr);
    setColour(cr, b.c1);
    cairo_fill(cr);
    cairo_rectangle(cr, b.cx() - r * 0.3, b.h * 0.14, r * 0.6, b.h * 0.2);
    setColour(cr, {0.85, 0.9, 1}, 0.7);
    cairo_fill(cr);
    // The cork ends at 0.16 h and the neck begins at 0.14 h, so they overlap. Painting the cork
    // last makes it look solid over the translucent glass.
    cairo_rectangle(cr, b.cx() - r * 0.36, b.h * 0.06, r * 0.72, b.h * 0.1);
    setColour(cr, {0.6, 0.35, 0.15});
    cairo_fill(cr);
    ellipse(cr, b.cx() - r * 0.4, cy - r * 0.3, r * 0.15, r * 0.25);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

void drawJar(cairo_t* cr, const Box& b) {
    roundedRect(cr, b.w * 0.12, b.h * 0.22, b.w * 0.76, b.h * 0.74, b.w * 0.25);
    setColour(cr, {0.8, 0.9, 1}, 0.45);
    // Keeps the outline so that the stroke below can follow the same glass edge.
    cairo_fill_preserve(cr);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, b.w * 0.18, b.h * 0.5, b.w * 0.64, b.h * 0.42, b.w * 0.2);
    fillVertical(cr, b.h * 0.5, b.h, shade(b.c1, 0.4), shade(b.c1, -0.3));
    // fillVertical leaves its outline as the current path, so it is dropped here and again after
    // the lid; otherwise the next shape could be added to it and painted together with it.
    cairo_new_path(cr);
    roundedRect(cr, b.w * 0.2, b.h * 0.08, b.w * 0.6, b.h * 0.16, 5);
    fillVertical(cr, 0, b.h * 0.24, shade(b.c2, 0.3), shade(b.c2, -0.3));
    cairo_new_path(cr);
    starPath(cr, b.cx(), b.h * 0.7, b.w * 0.16, b.w * 0.07, 5);
    setColour(cr, kGold);
    cairo_fill(cr);
}

void drawCrystal(cairo_t* cr, const Box& b) {
    // The ball is sized from the width alone and placed 4 units below the top edge, so the box
    // height only decides how much room is left for the stand.
    const double r = b.w * 0.42;
    glow(cr, b.cx(), r + 4, r * 1.1, r * 1.1, b.c1, 0.6);
    sphere(cr, b.cx(), r + 4, r, b.c1);
    cairo_new_path(cr);
    cairo_move_to(cr, b.w * 0.2, b.h - 2);
    // The stand begins at 1.8 r while the ball reaches down to 2 r + 4. The overlap makes the ball
    // sit in the stand and not just touch it.
    cairo_line_to(cr, b.w * 0.3, r * 1.8);
    cairo_line_to(cr, b.w * 0.7, r * 1.8);
    cairo_line_to(cr, b.w * 0.8, b.h - 2);
    cairo_close_path(cr);
    fillVertical(cr, r * 1.8, b.h, shade(b.c2, 0.3), shade(b.c2, -0.4));
    // Drops the outline that fillVertical left. The current path is not part of what cairo_save
    // and cairo_restore keep, so it would otherwise still be there for whatever is drawn next.
    cairo_new_path(cr);
}

void drawLantern(cairo_t* cr, const Box& b) {
    glow(cr, b.cx(), b.cy(), b.w / 2, b.h / 2, b.c1, 0.6);
    roundedRect(cr, b.w * 0.2, b.h * 0.2, b.w * 0.6, b.h * 0.64, b.w * 0.18);
    fillVertical(cr, b.h * 0.2, b.h * 0.84, {1, 0.95, 0.7}, b.c1);
    setColour(cr, shade(b.c2, -0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The cap covers 0.08 to 0.2 h and so ends where the body starts. It is painted after the body
    // and hides the middle of its top outline.
    cairo_rectangle(cr, b.w * 0.3, b.h * 0.08, b.w * 0.4, b.h * 0.12);
    setColour(cr, shade(b.c2, -0.3));
    cairo_fill(cr);
}

// One outline, traced clockwise from the tip of the raised finger: down its right side, round the
// fist and back up the left. The colours are fixed, so the hint's colours have no effect here.
void drawHand(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    const double w = b.w, h = b.h;
    cairo_move_to(cr, w * 0.38, h * 0.05);
    cairo_curve_to(cr, w * 0.52, h * 0.02, w * 0.56, h * 0.1, w * 0.56, h * 0.18);
    cairo_line_to(cr, w * 0.56, h * 0.42);
    cairo_curve_to(cr, w * 0.8, h * 0.38, w * 0.95, h * 0.45, w * 0.92, h * 0.6);
    cairo_curve_to(cr, w * 0.9, h * 0.85, w * 0.75, h * 0.97, w * 0.5, h * 0.97);
    cairo_curve_to(cr, w * 0.25, h * 0.97, w * 0.1, h * 0.8, w * 0.12, h * 0.6);
    cairo_line_to(cr, w * 0.22, h * 0.5);
    cairo_line_to(cr, w * 0.24, h * 0.18);
    cairo_curve_to(cr, w * 0.24, h * 0.08, w * 0.3, h * 0.06, w * 0.38, h * 0.05);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, {1, 1, 1}, {1, 0.88, 0.75});
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// --- figures ---------------------------------------------------------------

// The witch and her cat are shaded as the bubbles are: lit from the upper
// left, a rim of light on the lower right, outlined in a deep tone of each part.

void robePath(cairo_t* cr, const Box& b) {
    // Builds the outline without painting, because drawRobe needs it twice: once to fill and once
    // as a clip. The 2 unit inset leaves room for the outline at the top and the hem.
    cairo_new_path(cr);
    cairo_move_to(cr, b.w * 0.35, 2);
    cairo_line_to(cr, b.w * 0.65, 2);
    cairo_curve_to(cr, b.w * 0.85, b.h * 0.4, b.w * 0.98, b.h * 0.8, b.w * 0.96, b.h - 2);
    cairo_line_to(cr, b.w * 0.04, b.h - 2);
    cairo_curve_to(cr, b.w * 0.02, b.h * 0.8, b.w * 0.15, b.h * 0.4, b.w * 0.35, 2);
    cairo_close_path(cr);
}

// A plain rectangle in shaded gold. It does not follow any curve, so the robe and the hat set a
// clip to their own outline before calling it.
void goldBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillVertical(cr, y, y + h, shade(kGold, 0.5), shade(kGold, -0.35));
    cairo_new_path(cr);
    // The line is 1.5 wide and centred 0.75 down, so the highlight fills just the top 1.5 units of
    // the band and does not stick out above it.
    cairo_move_to(cr, x, y + 0.75);
    cairo_line_to(cr, x + w, y + 0.75);
    setColour(cr, {1, 1, 0.9}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawRobe(cairo_t* cr, const Box& b) {
    const double w = b.w, h = b.h;
    robePath(cr, b);
    glossyFill(cr, 0, 0, w, h, b.c1, 3);
    cairo_save(cr);
    // The clip keeps the folds, the shadow and both gold bands within the cloth. The path is built
    // anew for it, and the clip uses it up, so the folds start from an empty path.
    robePath(cr, b);
    cairo_clip(cr);
    // Folds falling from the belt, each a shadow with a lit edge beside it.
    for (double k : {0.36, 0.6, 0.8}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * k, h * 0.38);
        // The lower end at 1.12 k - 0.06 spreads the folds as the robe widens: 0.36 ends at about
        // 0.34, 0.6 at 0.61 and 0.8 at 0.84 of the width.
        cairo_curve_to(cr, w * (k - 0.04), h * 0.6, w * (k + 0.04), h * 0.8, w * (k * 1.12 - 0.06), h);
        setColour(cr, shade(b.c2, -0.4), 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, w * k + 3, h * 0.4);
        cairo_curve_to(cr, w * (k - 0.04) + 3, h * 0.6, w * (k + 0.04) + 3, h * 0.8,
                       w * (k * 1.12 - 0.06) + 3, h);
        setColour(cr, shade(b.c1, 0.45), 0.35);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The head's soft shadow on the shoulders, the hem and the belt.
    shadow(cr, w * 0.5, 0, w * 0.3, h * 0.12, 0.45);
    goldBand(cr, 0, h * 0.88, w, h * 0.12);
    goldBand(cr, w * 0.2, h * 0.3, w * 0.6, h * 0.07);
    cairo_restore(cr);
    roundedRect(cr, w * 0.44, h * 0.285, w * 0.12, h * 0.1, 2);
    // glossyFill takes two opposite corners, while roundedRect takes a corner with width and
    // height. The buckle is thus 0.12 w wide in one call and ends at 0.56 w in the other; a change
    // must be made in both.
    glossyFill(cr, w * 0.44, h * 0.285, w * 0.56, h * 0.385, kGold, 1.5);
    for (int i = 0; i < 3; ++i) {
        // Three stars at 0.3, 0.5 and 0.7 of the width, the middle one lower at 0.67 h and the
        // others at 0.55 h.
        const double sx = w * (0.3 + 0.2 * i), sy = h * (0.55 + 0.12 * (i % 2));
        const double r = w * 0.058;
        glow(cr, sx, sy, r * 1.3, r * 1.3, kGold, 0.5);
        starPath(cr, sx, sy, r, r * 0.43, 5);
        glossyFill(cr, sx - r, sy - r, sx + r, sy + r, kGold, std::max(0.6, r * 0.17));
    }
}

// Lies level with the bristles to the right. The handle runs on under them to 0.74 w, and the red
// binding is painted last to cover the place where the two meet.
void drawBroom(cairo_t* cr, const Box& b) {
    const double w = b.w, h = b.h;
    roundedRect(cr, w * 0.04, b.cy() - h * 0.08, w * 0.7, h * 0.16, h * 0.08);
    glossyFill(cr, w * 0.04, b.cy() - h * 0.08, w * 0.74, b.cy() + h * 0.08, b.c2, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.7, b.cy() - h * 0.12);
    cairo_curve_to(cr, w * 0.85, h * 0.1, w * 0.93, h * 0.04, w * 0.99, h * 0.04);
    cairo_line_to(cr, w * 0.99, h * 0.96);
    cairo_curve_to(cr, w * 0.93, h * 0.96, w * 0.85, h * 0.9, w * 0.7, b.cy() + h * 0.12);
    cairo_close_path(cr);
    glossyFill(cr, w * 0.7, 0, w, h, b.c1, 2);
    for (int i = -3; i <= 3; ++i) {
        // Seven strands fan out from within 0.06 h of the middle line to 0.39 h at the far end.
        // They are gathered into one path and stroked once, so the translucent lines do not darken
        // where they are close. No new path is started, so this counts on glossyFill having left
        // none.
        cairo_move_to(cr, w * 0.74, b.cy() + i * h * 0.02);
        cairo_line_to(cr, w * 0.98, b.cy() + i * h * 0.13);
    }
    setColour(cr, shade(b.c1, -0.45), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.67, b.cy() - h * 0.16, w * 0.06, h * 0.32, 2);
    glossyFill(cr, w * 0.67, b.cy() - h * 0.16, w * 0.73, b.cy() + h * 0.16, {0.85, 0.22, 0.32}, 1.2);
}

// Painted in layers: hair locks, face, fringe, then the features. The wink flag goes to eyes,
// which has one flag for the pair, so both eyes close together. The hair colour is fixed; the skin
// is the first colour and the cheeks are the second.
void drawFace(cairo_t* cr, const Box& b, bool wink) {
    const double cx = b.cx(), cy = b.cy(), r = b.m() * 0.42;
    const Rgb hair{0.78, 0.32, 0.18};
    // Hair behind the face, in two locks beside the cheeks.
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * r * 0.86, cy + r * 0.2, r * 0.32, r * 0.62);
        glossyFill(cr, cx + s * r * 0.86 - r * 0.32, cy - r * 0.42, cx + s * r * 0.86 + r * 0.32,
                   cy + r * 0.82, hair, 2);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    glossyFill(cr, cx - r, cy - r, cx + r, cy + r, b.c1, 2.2);
    // The fringe under the hat's brim.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.98, cy - r * 0.1);
    cairo_curve_to(cr, cx - r * 0.9, cy - r * 1.1, cx + r * 0.9, cy - r * 1.1, cx + r * 0.98, cy - r * 0.1);
    // Closes the hair with scallops running back from right to left. At k = 4 the curve starts at
    // cx + 0.98 r, and each one ends 0.49 r further left. At k = 0 the factor (k > 0) drops the
    // step, so the last curve ends on the left corner where the outline began and only adds a
    // small lock there.
    for (int k = 4; k >= 0; --k) {
        const double x = cx - r * 0.98 + k * r * 0.49;
        cairo_curve_to(cr, x + r * 0.05, cy - r * 0.45, x - r * 0.3, cy - r * 0.4, x - r * 0.49 * (k > 0),
                       cy - r * 0.1);
    }
    cairo_close_path(cr);
    glossyFill(cr, cx - r, cy - r, cx + r, cy - r * 0.1, hair, 1.8);
    eyes(cr, cx, cy + r * 0.08, r * 0.38, r * 0.2, wink, {0.3, 0.5, 0.9});
    for (int s = -1; s <= 1; s += 2) glow(cr, cx + s * r * 0.6, cy + r * 0.42, r * 0.2, r * 0.13, b.c2, 0.7);
    ellipse(cr, cx + r * 0.06, cy + r * 0.32, r * 0.07, r * 0.05);
    setColour(cr, shade(b.c1, -0.25));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.42, r * 0.22, 0.15 * M_PI, 0.85 * M_PI);
    setColour(cr, shade(b.c1, -0.6));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The cone's lower edge bulges down to meet the brim, which is why it is painted over it. Band,
// star and the small ball at the tip follow on top.
void drawHat(cairo_t* cr, const Box& b) {
    const double w = b.w, h = b.h;
    // The brim first: the cone stands on it.
    ellipse(cr, b.cx(), h * 0.82, w * 0.48, h * 0.12);
    glossyFill(cr, b.cx() - w * 0.48, h * 0.7, b.cx() + w * 0.48, h * 0.94, b.c1, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.62, h * 0.02);
    cairo_curve_to(cr, w * 0.5, h * 0.3, w * 0.68, h * 0.55, w * 0.76, h * 0.8);
    cairo_curve_to(cr, w * 0.6, h * 0.86, w * 0.4, h * 0.86, w * 0.24, h * 0.8);
    cairo_curve_to(cr, w * 0.35, h * 0.45, w * 0.45, h * 0.2, w * 0.62, h * 0.02);
    cairo_close_path(cr);
    glossyFill(cr, w * 0.22, 0, w * 0.78, h * 0.84, b.c1, 2.5);
    cairo_save(cr);
    cairo_new_path(cr);
    // The cone's sides once more, as a clip for the band. The bottom is a straight line at 0.8 h,
    // which is enough because the band ends at 0.74 h. If the sides of the cone change, these
    // curves must change with them.
    cairo_move_to(cr, w * 0.62, h * 0.02);
    cairo_curve_to(cr, w * 0.5, h * 0.3, w * 0.68, h * 0.55, w * 0.76, h * 0.8);
    cairo_line_to(cr, w * 0.24, h * 0.8);
    cairo_curve_to(cr, w * 0.35, h * 0.45, w * 0.45, h * 0.2, w * 0.62, h * 0.02);
    cairo_close_path(cr);
    cairo_clip(cr);
    goldBand(cr, 0, h * 0.64, w, h * 0.1);
    cairo_restore(cr);
    const double star = w * 0.085;
    glow(cr, w * 0.5, h * 0.45, star * 1.6, star * 1.6, b.c2, 0.6);
    starPath(cr, w * 0.5, h * 0.45, star, star * 0.45, 5);
    // The star's outline scales with it but keeps at least 0.8: a width of 100 gives a star of 8.5
    // and a line of about 1.3.
    glossyFill(cr, w * 0.5 - star, h * 0.45 - star, w * 0.5 + star, h * 0.45 + star, b.c2,
               std::max(0.8, star * 0.15));
    sphere(cr, w * 0.62, h * 0.04, std::max(2.0, w * 0.03), b.c2);
}

// Reaches to the right: sleeve, gold cuff, then the hand as a circle sized from the height. The
// hand keeps its shape when the arm is made longer, because only its position depends on the
// width.
void drawArm(cairo_t* cr, const Box& b) {
    roundedRect(cr, 2, b.h * 0.15, b.w * 0.74, b.h * 0.7, b.h * 0.35);
    glossyFill(cr, 2, b.h * 0.15, b.w * 0.76, b.h * 0.85, b.c1, 2);
    roundedRect(cr, b.w * 0.62, b.h * 0.1, b.w * 0.1, b.h * 0.8, 3);
    glossyFill(cr, b.w * 0.62, b.h * 0.1, b.w * 0.72, b.h * 0.9, kGold, 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, b.w * 0.84, b.cy(), b.h * 0.32, 0, 2 * M_PI);
    glossyFill(cr, b.w * 0.84 - b.h * 0.32, b.cy() - b.h * 0.32, b.w * 0.84 + b.h * 0.32, b.cy() + b.h * 0.32,
               b.c2, 1.5);
}

// A sitting cat seen from the side, facing right: haunch, back and chest,
// the front paws and a collar with a bell; the head sits on its shoulder.
void drawCatBody(cairo_t* cr, const Box& b) {
    const double w = b.w, h = b.h;
    const Rgb fur = shade(b.c1, 0.08), light = shade(b.c1, 0.35);
    shadow(cr, w * 0.5, h * 0.95, w * 0.5, h * 0.06, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.1, h * 0.96);
    cairo_curve_to(cr, w * 0.0, h * 0.62, w * 0.08, h * 0.24, w * 0.4, h * 0.22);
    cairo_curve_to(cr, w * 0.6, h * 0.2, w * 0.76, h * 0.14, w * 0.86, h * 0.3);
    cairo_curve_to(cr, w * 0.96, h * 0.5, w * 0.94, h * 0.8, w * 0.92, h * 0.96);
    cairo_close_path(cr);
    glossyFill(cr, 0, h * 0.14, w, h, fur, 2.5);
    // Moonlight along the back, the haunch, the pale chest and the paws.
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.12, h * 0.5);
    cairo_curve_to(cr, w * 0.16, h * 0.3, w * 0.3, h * 0.24, w * 0.44, h * 0.24);
    setColour(cr, b.c2, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Runs from just past the left over the top to the right, so only the upper curve of the
    // haunch is drawn. The stroke before has cleared the path, so no line leads into the arc.
    cairo_arc(cr, w * 0.3, h * 0.66, h * 0.26, M_PI * 1.05, M_PI * 1.9);
    setColour(cr, shade(b.c1, 0.45), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, w * 0.82, h * 0.6, w * 0.08, h * 0.24);
    glossyFill(cr, w * 0.74, h * 0.36, w * 0.9, h * 0.84, shade(b.c1, 0.5), 1);
    // Centre and half width of each paw as parts of the box width. The first, under the haunch, is
    // wider than the two in front.
    const struct { double x, rx; } paws[] = {{0.16, 0.11}, {0.7, 0.07}, {0.85, 0.07}};
    for (const auto& p : paws) {
        ellipse(cr, w * p.x, h * 0.92, w * p.rx, h * 0.07);
        glossyFill(cr, w * (p.x - p.rx), h * 0.85, w * (p.x + p.rx), h * 0.99, light, 1.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.62, h * 0.3);
    cairo_curve_to(cr, w * 0.72, h * 0.42, w * 0.86, h * 0.44, w * 0.94, h * 0.36);
    setColour(cr, shade(b.c2, -0.5));
    cairo_set_line_width(cr, h * 0.09);
    // The same curve is stroked twice, so the path is kept. The dark stroke is 0.09 h wide and the
    // coloured one 0.06 h, which leaves a border of 0.015 h on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, b.c2);
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
    sphere(cr, w * 0.8, h * 0.49, h * 0.07, kGold);
}

// The ears come first so that the head covers their bases. The head is followed by muzzle, eyes,
// nose and whiskers, in that order.
void drawCatHead(cairo_t* cr, const Box& b, bool shut) {
    const double cx = b.cx(), w = b.w, h = b.h;
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * w * 0.42, h * 0.04);
        cairo_line_to(cr, cx + s * w * 0.44, h * 0.5);
        cairo_line_to(cr, cx + s * w * 0.08, h * 0.3);
        cairo_close_path(cr);
        // min and max keep the corners in left to right order on both sides: the left ear spans cx
        // - 0.44 w to cx, the right one cx to cx + 0.44 w.
        glossyFill(cr, cx + std::min(0.0, s * 0.44) * w, 0, cx + std::max(0.0, s * 0.44) * w, h * 0.5,
                   shade(b.c1, 0.1), 2);
        cairo_move_to(cr, cx + s * w * 0.38, h * 0.14);
        cairo_line_to(cr, cx + s * w * 0.39, h * 0.42);
        cairo_line_to(cr, cx + s * w * 0.18, h * 0.3);
        cairo_close_path(cr);
        setColour(cr, {0.95, 0.55, 0.7}, 0.75);
        cairo_fill(cr);
    }
    ellipse(cr, cx, h * 0.58, w * 0.44, h * 0.38);
    glossyFill(cr, cx - w * 0.44, h * 0.2, cx + w * 0.44, h * 0.96, shade(b.c1, 0.08), 2.5);
    ellipse(cr, cx, h * 0.76, w * 0.2, h * 0.13);
    setColour(cr, shade(b.c1, 0.3), 0.8);
    cairo_fill(cr);
    eyes(cr, cx, h * 0.55, w * 0.17, w * 0.1, shut, b.c2);
    // The nose is a three-pointed star given a half turn. Its size is in fixed units and so does
    // not grow with the head.
    starPath(cr, cx, h * 0.7, 3.5, 1.8, 3, M_PI);
    setColour(cr, {1, 0.6, 0.7});
    cairo_fill(cr);
    // Three whiskers a side start within 0.03 h of 0.75 h and spread to 0.07 h either side of 0.72
    // h. All six are stroked as one path, after the loops.
    for (int s = -1; s <= 1; s += 2)
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx + s * w * 0.14, h * (0.75 + k * 0.03));
            cairo_line_to(cr, cx + s * w * 0.46, h * (0.72 + k * 0.07));
        }
    setColour(cr, {0.95, 0.92, 1}, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawCatTail(cairo_t* cr, const Box& b) {
    // The tail's curve, shifted sideways by dx. Having it in one place keeps the three strokes in
    // drawCatTail parallel.
    auto path = [&](double dx) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx() + dx, b.h - 2);
        cairo_curve_to(cr, b.w + dx, b.h * 0.6, dx, b.h * 0.3, b.cx() + b.w * 0.2 + dx, 4);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path(0);
    setColour(cr, shade(b.c1, -0.6), 0.85);
    // Five units wider than the fur stroke that follows, so a dark edge of 2.5 shows on both sides
    // and round the tip. The thin light stroke comes last, shifted a little to the left.
    cairo_set_line_width(cr, b.w * 0.35 + 5);
    cairo_stroke(cr);
    path(0);
    setColour(cr, shade(b.c1, 0.12));
    cairo_set_line_width(cr, b.w * 0.35);
    cairo_stroke(cr);
    path(-b.w * 0.06);
    setColour(cr, b.c2, 0.55);
    cairo_set_line_width(cr, b.w * 0.08);
    cairo_stroke(cr);
}

// Body, pale belly, ear tufts, then the beak as a turned three-pointed star in fixed units. The
// eyes are not painted here; drawOwlEyes has them as a motif of its own, so they can change apart
// from the body.
void drawOwlBody(cairo_t* cr, const Box& b) {
    ellipse(cr, b.cx(), b.h * 0.55, b.w * 0.45, b.h * 0.43);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.25), shade(b.c1, -0.3));
    ellipse(cr, b.cx(), b.h * 0.68, b.w * 0.28, b.h * 0.26);
    setColour(cr, b.c2, 0.9);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx() + s * b.w * 0.18, b.h * 0.16);
        cairo_line_to(cr, b.cx() + s * b.w * 0.4, b.h * 0.02);
        cairo_line_to(cr, b.cx() + s * b.w * 0.38, b.h * 0.24);
        cairo_close_path(cr);
        setColour(cr, shade(b.c1, -0.2));
        cairo_fill(cr);
    }
    starPath(cr, b.cx(), b.h * 0.42, 7, 4, 3, M_PI);
    setColour(cr, {1, 0.7, 0.2});
    cairo_fill(cr);
}

void drawOwlWing(cairo_t* cr, const Box& b) {
    ellipse(cr, b.cx(), b.cy(), b.w * 0.45, b.h * 0.46);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.2), shade(b.c1, -0.35));
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Three rows of feathers at 0.45, 0.6 and 0.75 h, each the lower part of a circle.
        cairo_arc(cr, b.cx(), b.h * (0.45 + 0.15 * i), b.w * 0.3, 0.2 * M_PI, 0.8 * M_PI);
        setColour(cr, shade(b.c1, -0.5), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The pale discs are painted whether the eyes are open or shut, so the lids have something to show
// against. Discs and eyes use the same distance of 0.24 w from the middle and must be moved
// together.
void drawOwlEyes(cairo_t* cr, const Box& b, bool shut) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, b.cx() + s * b.w * 0.24, b.cy(), b.h * 0.46, 0, 2 * M_PI);
        setColour(cr, {1, 0.97, 0.9});
        cairo_fill(cr);
    }
    eyes(cr, b.cx(), b.cy(), b.w * 0.24, b.h * 0.3, shut, b.c1);
}

// A single wing whose root is the right edge of the box, from 0.35 to 0.7 h, with the tip at the
// left. The scalloped lower edge has its points at 0.18 and 0.48 of the width.
void drawBatWing(cairo_t* cr, const Box& b) {
    cairo_new_path(cr);
    cairo_move_to(cr, b.w, b.h * 0.35);
    cairo_curve_to(cr, b.w * 0.6, 0, b.w * 0.2, 0, 0, b.h * 0.15);
    cairo_curve_to(cr, b.w * 0.15, b.h * 0.45, b.w * 0.1, b.h * 0.7, b.w * 0.18, b.h * 0.85);
    cairo_curve_to(cr, b.w * 0.3, b.h * 0.62, b.w * 0.42, b.h * 0.8, b.w * 0.48, b.h * 0.95);
    cairo_curve_to(cr, b.w * 0.58, b.h * 0.7, b.w * 0.75, b.h * 0.78, b.w, b.h * 0.7);
    cairo_close_path(cr);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.2), shade(b.c1, -0.45));
    setColour(cr, shade(b.c2, -0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The ears go first so that the body covers their lower ends; the eyes and fangs go over the body.
void drawBatBody(cairo_t* cr, const Box& b) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx() + s * b.w * 0.1, b.h * 0.2);
        cairo_line_to(cr, b.cx() + s * b.w * 0.3, b.h * 0.02);
        cairo_line_to(cr, b.cx() + s * b.w * 0.34, b.h * 0.3);
        cairo_close_path(cr);
        setColour(cr, shade(b.c1, -0.2));
        cairo_fill(cr);
    }
    ellipse(cr, b.cx(), b.h * 0.56, b.w * 0.36, b.h * 0.4);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.3), shade(b.c1, -0.3));
    eyes(cr, b.cx(), b.h * 0.5, b.w * 0.13, b.w * 0.08, false, b.c2);
    cairo_new_path(cr);
    // An open zigzag. cairo_fill closes it with a straight line along 0.7 h, which makes two
    // separate triangles: the fangs. Their size is in fixed units.
    cairo_move_to(cr, b.cx() - 4, b.h * 0.7);
    cairo_line_to(cr, b.cx() - 2, b.h * 0.78);
    cairo_line_to(cr, b.cx(), b.h * 0.7);
    cairo_line_to(cr, b.cx() + 2, b.h * 0.78);
    cairo_line_to(cr, b.cx() + 4, b.h * 0.7);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
}

void drawFairyWing(cairo_t* cr, const Box& b) {
    ellipse(cr, b.w * 0.55, b.h * 0.35, b.w * 0.42, b.h * 0.32);
    setColour(cr, shade(b.c1, 0.5), 0.55);
    // The path is kept so that the coloured edge can be stroked on the same oval. The lower wing
    // does the same and inherits the line width of 2 set for the upper one.
    cairo_fill_preserve(cr);
    setColour(cr, b.c2, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, b.w * 0.6, b.h * 0.75, b.w * 0.3, b.h * 0.2);
    setColour(cr, shade(b.c1, 0.3), 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, b.c2, 0.9);
    cairo_stroke(cr);
}

// One figure for two motifs. The flag switches skin and eye colour and picks what sits on the
// head: two red horns for the imp, a small star in the second colour for the elf. The pointed robe
// goes first, so the head lies over its tip where they meet.
void drawSprite(cairo_t* cr, const Box& b, bool imp) {
    const Rgb skin = imp ? Rgb{0.65, 0.45, 0.8} : Rgb{1, 0.87, 0.75};
    cairo_new_path(cr);
    cairo_move_to(cr, b.cx(), b.h * 0.45);
    cairo_line_to(cr, b.w * 0.85, b.h * 0.97);
    cairo_line_to(cr, b.w * 0.15, b.h * 0.97);
    cairo_close_path(cr);
    fillVertical(cr, b.h * 0.45, b.h, shade(b.c1, 0.2), shade(b.c1, -0.4));
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), b.h * 0.32, b.w * 0.3, 0, 2 * M_PI);
    setColour(cr, skin);
    cairo_fill(cr);
    eyes(cr, b.cx(), b.h * 0.32, b.w * 0.12, b.w * 0.07, false, imp ? Rgb{1, 0.2, 0.2} : Rgb{0.2, 0.6, 0.9});
    if (imp) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, b.cx() + s * b.w * 0.15, b.h * 0.1);
            cairo_line_to(cr, b.cx() + s * b.w * 0.3, b.h * 0.0);
            cairo_line_to(cr, b.cx() + s * b.w * 0.26, b.h * 0.16);
            cairo_close_path(cr);
            setColour(cr, {0.9, 0.2, 0.3});
            cairo_fill(cr);
        }
    } else {
        starPath(cr, b.cx(), b.h * 0.06, 6, 2.5, 5);
        setColour(cr, b.c2);
        cairo_fill(cr);
    }
}

// Shares one body among three animals: kind 0 is the frog, 1 the chameleon and 2 the squirrel.
// Tails are painted before the body, which then hides where they begin.
void drawAnimal(cairo_t* cr, const Box& b, bool shut, int kind) {
    const Rgb body = b.c1, belly = shade(b.c1, 0.55);
    if (kind == 2) {  // squirrel: big tail behind
        ellipse(cr, b.w * 0.28, b.h * 0.42, b.w * 0.26, b.h * 0.4);
        fillVertical(cr, 0, b.h, shade(body, 0.3), shade(body, -0.3));
    }
    if (kind == 1) {  // chameleon: curled tail
        cairo_new_path(cr);
        // An arc of 1.8 pi stops a tenth of a circle short of closing, so the thick stroke reads
        // as a curl and not as a ring.
        cairo_arc(cr, b.w * 0.18, b.h * 0.62, b.h * 0.16, 0, 1.8 * M_PI);
        setColour(cr, body);
        cairo_set_line_width(cr, b.h * 0.1);
        cairo_stroke(cr);
    }
    const double bx = kind == 1 ? b.w * 0.58 : b.w * 0.56, by = b.h * 0.6;
    ellipse(cr, bx, by, b.w * (kind == 1 ? 0.36 : 0.36), b.h * 0.36);
    fillVertical(cr, 0, b.h, shade(body, 0.3), shade(body, -0.25));
    ellipse(cr, bx, by + b.h * 0.1, b.w * 0.2, b.h * 0.2);
    setColour(cr, belly, 0.9);
    cairo_fill(cr);
    // The body's top is at 0.6 h - 0.36 h = 0.24 h. The frog's eyes at 0.2 h therefore stand above
    // it and need the two bumps painted below as sockets; the other kinds have their eyes within
    // the body. The mouth follows the eyes at a fixed 0.2 h beneath.
    const double ey = kind == 0 ? b.h * 0.2 : b.h * 0.36;
    if (kind == 0) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, bx + s * b.w * 0.18, ey, b.w * 0.14, 0, 2 * M_PI);
            setColour(cr, body);
            cairo_fill(cr);
        }
    }
    eyes(cr, bx, ey, b.w * 0.18, b.w * 0.09, shut, kind == 1 ? Rgb{0.9, 0.6, 0.1} : Rgb{0.2, 0.2, 0.3});
    cairo_new_path(cr);
    cairo_arc(cr, bx, ey + b.h * 0.2, b.w * 0.08, 0.15 * M_PI, 0.85 * M_PI);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawThreeEye(cairo_t* cr, const Box& b, bool shut) {
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), b.cy(), b.m() * 0.44, 0, 2 * M_PI);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.3), shade(b.c1, -0.35));
    const double r = b.m() * 0.1;
    eyes(cr, b.cx(), b.cy() - b.m() * 0.05, b.m() * 0.19, r, shut, {0.9, 0.2, 0.3});
    // With a gap of 0 both passes of eyes fall on the same place, which gives one eye above the
    // pair. It is a little smaller and shares the same shut flag, so all of them blink together.
    eyes(cr, b.cx() - b.m() * 0.0, b.cy() - b.m() * 0.26, 0, r * 0.9, shut, {0.9, 0.2, 0.3});
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), b.cy() + b.m() * 0.16, b.m() * 0.14, 0.1 * M_PI, 0.9 * M_PI);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawVirus(cairo_t* cr, const Box& b) {
    // The knobs sit at 1.3 r with a radius of 0.2 r, so they reach from 1.1 r, the surface of the
    // ball, to 1.5 r. That is 0.48 of the short side and just fits into the half box.
    const double r = b.m() * 0.32;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_new_path(cr);
        cairo_arc(cr, b.cx() + std::cos(a) * r * 1.3, b.cy() + std::sin(a) * r * 1.3, r * 0.2, 0, 2 * M_PI);
        setColour(cr, shade(b.c1, -0.2));
        cairo_fill(cr);
    }
    sphere(cr, b.cx(), b.cy(), r * 1.1, b.c1);
    eyes(cr, b.cx(), b.cy() - r * 0.1, r * 0.35, r * 0.2, false, {0.8, 0.1, 0.1});
}

// Two pairs of mirrored ovals, the lower pair paler. The dark body comes last and covers the line
// where left and right meet.
void drawButterfly(cairo_t* cr, const Box& b) {
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, b.cx() + s * b.w * 0.22, b.cy() - b.h * 0.1, b.w * 0.22, b.h * 0.28);
        setColour(cr, b.c1, 0.9);
        cairo_fill(cr);
        ellipse(cr, b.cx() + s * b.w * 0.18, b.cy() + b.h * 0.22, b.w * 0.15, b.h * 0.18);
        setColour(cr, shade(b.c1, 0.3), 0.9);
        cairo_fill(cr);
    }
    ellipse(cr, b.cx(), b.cy(), b.w * 0.05, b.h * 0.3);
    setColour(cr, kInk);
    cairo_fill(cr);
}

void drawButterflyWing(cairo_t* cr, const Box& b) {
    ellipse(cr, b.w * 0.55, b.h * 0.36, b.w * 0.44, b.h * 0.34);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.4), b.c1);
    setColour(cr, b.c2);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipse(cr, b.w * 0.58, b.h * 0.76, b.w * 0.3, b.h * 0.2);
    fillVertical(cr, b.h * 0.5, b.h, shade(b.c1, 0.2), shade(b.c2, 0.2));
    // Drops the lower wing's outline, which fillVertical leaves behind; otherwise it would be
    // filled white together with the spot.
    cairo_new_path(cr);
    cairo_arc(cr, b.w * 0.6, b.h * 0.36, b.w * 0.12, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.8);
    cairo_fill(cr);
}

void drawButterflyBody(cairo_t* cr, const Box& b) {
    // Set 4 units below the middle to leave room at the top for the feelers, which start at 0.12 h
    // and run out to the upper corners.
    ellipse(cr, b.cx(), b.cy() + 4, b.w * 0.4, b.h * 0.42);
    fillVertical(cr, 0, b.h, shade(b.c1, 0.3), b.c1);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.cx(), b.h * 0.12);
        cairo_line_to(cr, b.cx() + s * b.w * 0.45, 1);
        setColour(cr, b.c1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// --- frame animations (progress 0..1 along the animation) ------------------

void drawPop(cairo_t* cr, const Box& b) {
    const double t = b.hint.progress, fade = 1 - t;
    glow(cr, b.cx(), b.cy(), b.m() * (0.2 + 0.25 * t), b.m() * (0.2 + 0.25 * t), b.c1, fade);
    cairo_new_path(cr);
    cairo_arc(cr, b.cx(), b.cy(), b.m() * (0.15 + 0.3 * t), 0, 2 * M_PI);
    setColour(cr, shade(b.c1, 0.6), fade);
    cairo_set_line_width(cr, b.m() * 0.06 * fade + 0.5);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + 0.4, r = b.m() * (0.12 + 0.32 * t);
        starPath(cr, b.cx() + r * std::cos(a), b.cy() + r * std::sin(a), b.m() * 0.07 * fade + 0.5, 1, 4);
        setColour(cr, {1, 1, 1}, fade);
        cairo_fill(cr);
    }
}

// The colour-changing bubble's sea-horse: `appear` grows it in while its glass
// ball fills with colour and sparkles swirl into it; otherwise the reverse.
void drawSeaHorse(cairo_t* cr, const Box& b, bool appear) {
    // Leaving is arriving with the time reversed. The easing starts and ends gently: t = 0.25
    // gives 0.156 and t = 0.75 gives 0.844, while 0 and 1 stay as they are.
    const double t = appear ? b.hint.progress : 1 - b.hint.progress, ease = t * t * (3 - 2 * t);
    const double r = b.m() * 0.47, cx = b.cx(), cy = b.cy();
    // The ball is painted into a layer of its own so that it can be faded as one finished picture,
    // from alpha 0.3 to 1. The push must be matched by the pop below, or later drawing would go
    // into the layer as well.
    cairo_push_group(cr);
    sphere(cr, cx, cy, r, b.c1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3 + 0.7 * ease);
    // The glow works against the ball: strongest at 0.65 while the ball is faint and down to 0.15
    // once it is full.
    glow(cr, cx, cy, r * 0.8, r * 0.8, shade(b.c1, 0.5), 0.5 * (1 - ease) + 0.15);
    const Rgb body = shade(b.c1, 0.45);
    paintSeaHorse(cr, cx + r * 0.02, cy + r * 0.04, r * (0.3 + 0.5 * ease), {body.r, body.g, body.b},
                  0.35 + 0.65 * ease);
    for (int k = 0; k < 3; ++k) {
        // The angle uses the raw progress and not t, so the sparkles turn the same way in both
        // directions. Their distance does follow the easing, closing in from 0.95 r to 0.65 r on
        // arrival and moving out again on leaving.
        const double a = b.hint.progress * M_PI * 1.4 + k * 2 * M_PI / 3, d = r * (0.95 - 0.3 * ease);
        starPath(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * 0.16, r * 0.05, 4);
        setColour(cr, {1, 1, 1}, 0.25 + 0.65 * (1 - ease));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, {1, 1, 1}, 0.3 + 0.4 * ease);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawSplash(cairo_t* cr, const Box& b) {
    // The square holds the drops visible for longer than an even fade would: half way through,
    // alpha is still 0.75.
    const double t = b.hint.progress, fade = 1 - t * t;
    ellipse(cr, b.cx(), b.h * 0.85, b.w * (0.15 + 0.3 * t), b.h * 0.08);
    setColour(cr, shade(b.c1, 0.4), 0.8 * fade);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // Seven directions from 27 to 153 degrees, evenly spaced, with i = 3 straight up. As x
        // subtracts the cosine, drop 0 flies to the left and drop 6 to the right.
        const double a = M_PI * (0.15 + 0.7 * i / 6.0);
        // Height follows half a sine wave, peaking at a progress of about 0.45 and back at the
        // water by about 0.91. The min holds it there; without it the sine would turn negative and
        // the drops would sink below the surface.
        const double reach = b.h * 0.7 * std::sin(M_PI * std::min(1.0, t * 1.1));
        const double x = b.cx() - std::cos(a) * b.w * 0.45 * t, y = b.h * 0.85 - std::sin(a) * reach;
        ellipse(cr, x, y, b.m() * 0.045 + 1, b.m() * 0.07 + 1);
        setColour(cr, shade(b.c1, 0.5), fade);
        cairo_fill(cr);
    }
}

const std::map<std::string, Drawer>& drawers() {
    // Built on the first call and shared by isKnownMotif and drawMotif, so one entry here makes a
    // name both known and drawable. Names must match exactly. Drawers with an extra flag, seed or
    // kind are wrapped in lambdas, so blinking and twin frames are separate names for the same
    // code.
    static const std::map<std::string, Drawer> table = {
        {"glow", drawGlow},
        {"ring", drawRing},
        {"spark", drawSpark},
        {"star", drawStar},
        {"rays", drawRays},
        {"orb", drawOrb},
        {"rainbow", drawRainbow},
        {"flame", drawFlame},
        {"flameorb", drawFlameOrb},
        {"swirl", drawSwirl},
        {"bolt", [](cairo_t* cr, const Box& b) { drawBolt(cr, b, 1, true); }},
        {"bolt2", [](cairo_t* cr, const Box& b) { drawBolt(cr, b, 4, true); }},
        {"zap", [](cairo_t* cr, const Box& b) { drawBolt(cr, b, 2, false); }},
        {"zap2", [](cairo_t* cr, const Box& b) { drawBolt(cr, b, 5, false); }},
        {"band", drawBand},
        {"beam", drawBeam},
        {"runes", drawRunes},
        {"plate", drawPlate},
        {"text", drawText},
        {"heart", drawHeart},
        {"gear", drawGear},
        {"shield", drawShield},
        {"bubble", drawBubble},
        {"drop", drawDrop},
        {"smoke", drawSmoke},
        {"arrow", drawArrow},
        {"meteor", drawMeteor},
        {"potion", drawPotion},
        {"jar", drawJar},
        {"crystal", drawCrystal},
        {"lantern", drawLantern},
        {"hand", drawHand},
        {"robe", drawRobe},
        {"broom", drawBroom},
        {"face", [](cairo_t* cr, const Box& b) { drawFace(cr, b, false); }},
        {"face_wink", [](cairo_t* cr, const Box& b) { drawFace(cr, b, true); }},
        {"hat", drawHat},
        {"arm", drawArm},
        {"catbody", drawCatBody},
        {"cathead", [](cairo_t* cr, const Box& b) { drawCatHead(cr, b, false); }},
        {"cathead_blink", [](cairo_t* cr, const Box& b) { drawCatHead(cr, b, true); }},
        {"cattail", drawCatTail},
        {"owlbody", drawOwlBody},
        {"owlwing", drawOwlWing},
        {"owleyes", [](cairo_t* cr, const Box& b) { drawOwlEyes(cr, b, false); }},
        {"owleyes_shut", [](cairo_t* cr, const Box& b) { drawOwlEyes(cr, b, true); }},
        {"batwing", drawBatWing},
        {"batbody", drawBatBody},
        {"fairywing", drawFairyWing},
        {"elf", [](cairo_t* cr, const Box& b) { drawSprite(cr, b, false); }},
        {"imp", [](cairo_t* cr, const Box& b) { drawSprite(cr, b, true); }},
        {"frog", [](cairo_t* cr, const Box& b) { drawAnimal(cr, b, false, 0); }},
        {"frog_blink", [](cairo_t* cr, const Box& b) { drawAnimal(cr, b, true, 0); }},
        {"chameleon", [](cairo_t* cr, const Box& b) { drawAnimal(cr, b, false, 1); }},
        {"chameleon_blink", [](cairo_t* cr, const Box& b) { drawAnimal(cr, b, true, 1); }},
        {"squirrel", [](cairo_t* cr, const Box& b) { drawAnimal(cr, b, false, 2); }},
        {"squirrel_blink", [](cairo_t* cr, const Box& b) { drawAnimal(cr, b, true, 2); }},
        {"eye3", [](cairo_t* cr, const Box& b) { drawThreeEye(cr, b, false); }},
        {"eye3_blink", [](cairo_t* cr, const Box& b) { drawThreeEye(cr, b, true); }},
        {"virus", drawVirus},
        {"butterfly", drawButterfly},
        {"bfwing", drawButterflyWing},
        {"bfbody", drawButterflyBody},
        {"pop", drawPop},
        {"seahorse_in", [](cairo_t* cr, const Box& b) { drawSeaHorse(cr, b, true); }},
        {"seahorse_out", [](cairo_t* cr, const Box& b) { drawSeaHorse(cr, b, false); }},
        {"splash", drawSplash},
    };
    return table;
}

}  // namespace

bool isKnownMotif(const std::string& motif) { return drawers().count(motif) != 0; }

// Returns false for an unknown name before touching the context or parsing a colour, so the
// caller's surface is left as it was.
bool drawMotif(cairo_t* cr, const Hint& hint) {
    auto it = drawers().find(hint.motif);
    if (it == drawers().end()) return false;
    // A hint without a second colour gets the first one for both, so drawers can use c2 without
    // checking. Only drawText needs to know the difference and looks at the hint itself.
    const Box box{static_cast<double>(hint.w), static_cast<double>(hint.h), parseColour(hint.c1),
                  hint.c2.empty() ? parseColour(hint.c1) : parseColour(hint.c2), hint};
    // Drawers change line width, caps, joins and source freely and do not put them back. Saving
    // here keeps those changes from reaching the next motif or the caller.
    cairo_save(cr);
    it->second(cr, box);
    cairo_restore(cr);
    return true;
}

}  // namespace skel
