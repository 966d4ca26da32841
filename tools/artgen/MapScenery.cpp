// The light on the map comes from the moon, high on the right: every prop is
// lit from its upper right, outlined in a darker tone of itself and stands
// on a soft contact shadow.
#include "tools/artgen/MapScenery.h"

#include <cmath>

namespace art {

namespace {

// Angles are in radians and grow clockwise on the picture, as y points down; the flask and its
// brew depend on that.
constexpr double kPi = 3.14159265358979323846;

// A cluster of glowing crystals rising from a small rock, base at (x, y).
void crystals(cairo_t* cr, double x, double y, double s, const Rgba& c) {
    // The halo and the shadow lie under the rock. Positions and sizes are multiplied by s, while
    // line widths stay in pixels, so outlines keep their weight at other scales.
    glow(cr, x, y - 40 * s, 120 * s, c.withAlpha(0.22));
    groundShadow(cr, x, y + 8 * s, 100 * s);
    ellipsePath(cr, x, y, 80 * s, 22 * s);
    fillVertical(cr, y - 22 * s, y + 22 * s, hex(0x4a3a7a), hex(0x140a2e));
    cairo_new_path(cr);
    const struct {
        double dx, h, w, lean;
    } shards[] = {{-38, 70, 20, -0.35}, {30, 84, 22, 0.3}, {-8, 130, 30, 0.02}, {12, 60, 16, 0.5}};
    for (const auto& sh : shards) {
        // The tip moves sideways by lean times height: the first shard, 70 high with -0.35, ends
        // 24.5 * s left of its foot. The shoulders are at 80% of the way to the tip on both sides,
        // which keeps the shard's sides parallel up to there.
        const double bx = x + sh.dx * s, by = y - 4 * s, tipX = bx + sh.lean * sh.h * s, tipY = by - sh.h * s;
        const double hw = sh.w * s / 2;
        cairo_move_to(cr, bx - hw, by);
        cairo_line_to(cr, bx - hw + (tipX - bx) * 0.8, by + (tipY - by) * 0.8);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, bx + hw + (tipX - bx) * 0.8, by + (tipY - by) * 0.8);
        cairo_line_to(cr, bx + hw, by);
        cairo_close_path(cr);
        // The path is kept for the light edge stroked along it right after.
        fillVertical(cr, tipY, by, c.lighter(0.7), c.darker(0.35));
        cairo_set_line_width(cr, 1.5);
        setColor(cr, c.lighter(0.8).withAlpha(0.8));
        cairo_stroke(cr);
        // The lit facet on the moon's side.
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, bx + hw + (tipX - bx) * 0.8, by + (tipY - by) * 0.8);
        cairo_line_to(cr, bx + hw, by);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_fill(cr);
    }
    // Sits by the tip of the tallest shard. The -8, 0.02 and 130 repeat that shard's entry in the
    // table above and have to follow it when it changes.
    sparkle(cr, x - 8 * s + 0.02 * 130 * s, y - 130 * s, 12 * s, {1, 1, 1, 0.9});
}

// Glowing toadstools on a tuft of grass, base at (x, y).
void mushrooms(cairo_t* cr, double x, double y, double s, const Rgba& cap) {
    groundShadow(cr, x, y + 6 * s, 90 * s);
    ellipsePath(cr, x, y, 70 * s, 16 * s);
    fillVertical(cr, y - 16 * s, y + 16 * s, hex(0x2a5a5a), hex(0x0a1a2a));
    cairo_new_path(cr);
    const struct { double dx, h, r; } caps[] = {{-30, 44, 24}, {22, 70, 34}, {52, 30, 16}};
    for (const auto& m : caps) {
        // The radius is scaled here once, so measures taken from r below carry no further s.
        const double cx = x + m.dx * s, top = y - m.h * s, r = m.r * s;
        glow(cr, cx, top, r * 3, cap.withAlpha(0.25));
        roundRect(cr, cx - r * 0.22, top, r * 0.44, m.h * s, r * 0.2);
        litFill(cr, cx - r * 0.22, top, cx + r * 0.22, y, hex(0xe0d6c8), 1.2);
        // The cap comes after the stem and covers its upper end. With ends at 0.15 r below `top`
        // and controls 0.9 r above it, the curve peaks about 0.64 r above, just inside the box
        // given to litFill.
        cairo_move_to(cr, cx - r, top + r * 0.15);
        cairo_curve_to(cr, cx - r, top - r * 0.9, cx + r, top - r * 0.9, cx + r, top + r * 0.15);
        cairo_close_path(cr);
        litFill(cr, cx - r, top - r * 0.7, cx + r, top + r * 0.15, cap, 1.5);
        for (int i = 0; i < 3; ++i) {
            // The three spots lie half a radius apart, the middle one higher, so they follow the
            // curve of the cap.
            cairo_arc(cr, cx + (i - 1) * r * 0.5, top - r * (i == 1 ? 0.45 : 0.15), r * 0.12, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_fill(cr);
        }
    }
}

// A small floating island with a wizard's tower, centre of its lawn at (x, y).
void island(cairo_t* cr, double x, double y, double s) {
    // A pale light at the lowest tip of the rock, drawn first so that it shines from behind it.
    glow(cr, x, y + 150 * s, 70 * s, hex(0x8ad0ff, 0.25));
    cairo_move_to(cr, x - 120 * s, y);
    cairo_curve_to(cr, x - 80 * s, y + 60 * s, x - 30 * s, y + 120 * s, x, y + 150 * s);
    cairo_curve_to(cr, x + 30 * s, y + 120 * s, x + 80 * s, y + 60 * s, x + 120 * s, y);
    cairo_close_path(cr);
    litFill(cr, x - 120 * s, y, x + 120 * s, y + 150 * s, hex(0x3a2a6a));
    // The lawn lies across the rock's straight upper edge and hides it, which turns the flat cut
    // into a round surface seen from slightly above.
    ellipsePath(cr, x, y, 120 * s, 18 * s);
    fillVertical(cr, y - 18 * s, y + 18 * s, hex(0x4a8a7a), hex(0x1a3a4a));
    cairo_new_path(cr);
    // The tower stands a little right of the middle, and its parts are measured from tx and base.
    // Moving these two moves walls, roof, windows and star together.
    const double tx = x + 20 * s, base = y - 4 * s;
    roundRect(cr, tx - 18 * s, base - 100 * s, 36 * s, 100 * s, 4 * s);
    litFill(cr, tx - 18 * s, base - 100 * s, tx + 18 * s, base, hex(0x4a3a8a), 1.5);
    // The eaves begin 2 * s below the top of the walls, so no gap shows. The roof's tip leans 6 *
    // s to the right, and the star at the end uses the same shift.
    cairo_move_to(cr, tx - 28 * s, base - 98 * s);
    cairo_line_to(cr, tx + 6 * s, base - 170 * s);
    cairo_line_to(cr, tx + 28 * s, base - 98 * s);
    cairo_close_path(cr);
    litFill(cr, tx - 28 * s, base - 170 * s, tx + 28 * s, base - 98 * s, hex(0x7a40e0), 1.5);
    // wy is the top of a window, not its centre. The corner radius is half of the width, which
    // rounds both ends fully.
    for (double wy : {base - 75 * s, base - 40 * s}) {
        glow(cr, tx, wy + 8 * s, 30 * s, hex(0xffc040, 0.45));
        roundRect(cr, tx - 6 * s, wy, 12 * s, 18 * s, 6 * s);
        setColor(cr, hex(0xffd36a));
        cairo_fill(cr);
    }
    sparkle(cr, tx + 6 * s, base - 176 * s, 9 * s, palette::kGold);
}

// A tier of a fir: a jagged triangle from (cx, top) to the width w at bottom.
void firTier(cairo_t* cr, double cx, double top, double bottom, double w, const Rgba& c) {
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + w * 0.5, bottom);
    // The two notches lift the lower edge by 12% of the tier's height on either side of the
    // middle, which gives the branches their jagged look.
    cairo_line_to(cr, cx + w * 0.18, bottom - (bottom - top) * 0.12);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, cx - w * 0.18, bottom - (bottom - top) * 0.12);
    cairo_line_to(cr, cx - w * 0.5, bottom);
    cairo_close_path(cr);
    litFill(cr, cx - w / 2, top, cx + w / 2, bottom, c, 1.5);
}

// A fir of height h standing on y, built from a trunk and three tiers with the widest at the
// bottom. Snow adds a white cap to the top of the tiers.
void fir(cairo_t* cr, double cx, double y, double h, const Rgba& c, bool snow) {
    cairo_rectangle(cr, cx - h * 0.05, y - h * 0.16, h * 0.1, h * 0.16);
    litFill(cr, cx - h * 0.05, y - h * 0.16, cx + h * 0.05, y, hex(0x5a3a2a), 1);
    for (int t = 0; t < 3; ++t) {
        // Tiers start 0.24 h apart but are 0.42 h high, so neighbours overlap by 0.18 h. The
        // lowest ends at y - 0.1 h, and the trunk, which reaches up to y - 0.16 h, fills the gap
        // to the ground.
        const double top = y - h + t * h * 0.24, bottom = top + h * 0.42, w = h * (0.34 + t * 0.14);
        firTier(cr, cx, top, bottom, w, c);
        if (snow) {
            // The snow goes 0.16 h down from the tier's top. The next tier begins 0.24 h down, so
            // it doesn't paint over it.
            cairo_move_to(cr, cx, top);
            cairo_line_to(cr, cx + w * 0.2, top + h * 0.16);
            cairo_line_to(cr, cx - w * 0.2, top + h * 0.16);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.95, 0.98, 1, 0.9);
            cairo_fill(cr);
        }
    }
}

// Three firs with fireflies (or snow, under a pale accent) around them.
void pines(cairo_t* cr, double x, double y, double s, const Rgba& accent, uint64_t seed) {
    // A pale bluish accent means winter: 0xd8f6ff has red 0.85 and blue 1, so it snows, while
    // 0xb8ff6a has blue 0.42 and doesn't. Shifting an accent across these limits changes the trees
    // as well.
    const bool snow = accent.b > 0.9 && accent.r > 0.8;
    groundShadow(cr, x, y + 4 * s, 100 * s);
    const Rgba green = snow ? hex(0x2a6a7a) : hex(0x1a6a4a);
    // The two darker firs go first and stand slightly higher, so that the tall one in front
    // overlaps them.
    fir(cr, x - 46 * s, y - 4 * s, 120 * s, green.darker(0.2), snow);
    fir(cr, x + 42 * s, y - 2 * s, 100 * s, green.darker(0.1), snow);
    fir(cr, x, y + 6 * s, 160 * s, green, snow);
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        // Two draws per light, x before y. The same seed gives the same swarm, whatever the scale,
        // since s is applied afterwards.
        const double fx = x + rng.range(-90, 90) * s, fy = y - rng.range(10, 150) * s;
        glow(cr, fx, fy, 12 * s, accent.withAlpha(0.7));
        cairo_arc(cr, fx, fy, 1.8 * s, 0, 2 * kPi);
        setColor(cr, accent.lighter(0.6));
        cairo_fill(cr);
    }
}

// A round flask of glowing brew with a cork, standing on (cx, y).
void flask(cairo_t* cr, double cx, double y, double r, const Rgba& brew) {
    glow(cr, cx, y - r, r * 2.2, brew.withAlpha(0.3));
    // Clears the path so that the arc isn't joined by a line to something left over.
    cairo_new_path(cr);
    // Runs clockwise through the bottom and leaves an opening at the top, about 0.43 r to each
    // side of the middle. The lines that follow close it into a neck narrowing to 0.3 r.
    cairo_arc(cr, cx, y - r, r, -kPi * 0.36, kPi * 1.36);
    cairo_line_to(cr, cx - r * 0.3, y - r * 2.6);
    cairo_line_to(cr, cx + r * 0.3, y - r * 2.6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.18);
    // Glass fill and outline share this path, so it must survive the fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColor(cr, hex(0xd8e8ff, 0.8));
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The brew is the lower part of a slightly smaller circle. Closing the path draws its level
    // surface, about 0.13 r below the flask's centre, and the smaller radius leaves a rim of bare
    // glass around it.
    cairo_arc(cr, cx, y - r, r * 0.86, kPi * 0.05, kPi * 0.95);
    cairo_close_path(cr);
    fillVertical(cr, y - r, y, brew.lighter(0.4), brew.darker(0.3));
    cairo_new_path(cr);
    // The cork spans y - 3 r to y - 2.5 r, while the neck ends at y - 2.6 r, so it sits a little
    // way inside. The whole flask is therefore three times r high.
    roundRect(cr, cx - r * 0.36, y - r * 3.0, r * 0.72, r * 0.5, r * 0.12);
    litFill(cr, cx - r * 0.36, y - r * 3.0, cx + r * 0.36, y - r * 2.5, hex(0xb07a4a), 1);
    ellipsePath(cr, cx + r * 0.4, y - r * 1.45, r * 0.18, r * 0.32);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

// The two side flasks have fixed colours; the large one in the middle takes the region's accent
// and is painted last, in front of them.
void bottles(cairo_t* cr, double x, double y, double s, const Rgba& accent) {
    groundShadow(cr, x, y + 4 * s, 90 * s);
    flask(cr, x - 44 * s, y, 22 * s, hex(0x6aff8a));
    flask(cr, x + 40 * s, y - 2 * s, 18 * s, hex(0xffc04a));
    flask(cr, x, y + 4 * s, 32 * s, accent);
}

// A paper lantern floating over still water, its light in the water.
void lantern(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
    glow(cr, cx, cy, 50 * s, c.withAlpha(0.45));
    ellipsePath(cr, cx, cy, 20 * s, 26 * s);
    // The bright inner circle is moved up and to the right of the lantern's centre, so the paper
    // looks lit from the moon's side. The outer circle has the lantern's half height as its
    // radius.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx + 5 * s, cy - 6 * s, 2 * s, cx, cy, 26 * s);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.6, c.g * 0.4, c.b * 0.3);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double k : {-0.5, 0.0, 0.5}) {
        // A rib is an ellipse as tall as the lantern: k = 0 gives one with a half width of 1,
        // which looks like a straight line, and 0.5 gives half of the lantern's width. The + 1
        // keeps the middle one from having no width at all.
        ellipsePath(cr, cx, cy, 20 * s * std::fabs(k) + 1, 26 * s);
        cairo_set_line_width(cr, 1);
        setColor(cr, c.darker(0.5).withAlpha(0.5));
        cairo_stroke(cr);
    }
    for (double dy : {-26.0, 22.0}) {
        roundRect(cr, cx - 9 * s, cy + dy * s, 18 * s, 5 * s, 2 * s);
        setColor(cr, hex(0x3a1a10));
        cairo_fill(cr);
    }
}

// Paints the water first, then a reflection and a lantern for the three spots. The seed varies the
// height by up to 8 * s and the size between 0.8 and 1.05 of s, drawn in that order.
void lanterns(cairo_t* cr, double x, double y, double s, const Rgba& accent, uint64_t seed) {
    ellipsePath(cr, x, y, 110 * s, 20 * s);
    fillVertical(cr, y - 20 * s, y + 20 * s, hex(0x2a2a6a, 0.9), hex(0x0a0a2a, 0.6));
    cairo_new_path(cr);
    Rng rng(seed);
    const double spots[][2] = {{-60, -70}, {10, -110}, {64, -56}};
    for (const auto& sp : spots) {
        const double lx = x + sp[0] * s, ly = y + sp[1] * s + rng.range(-8, 8) * s;
        cairo_save(cr);
        // The reflection is a round glow squashed to a quarter of its height, 34 * s wide and 8.5
        // * s high to each side, directly under its lantern. The restore must come before the
        // lantern is drawn, or that would be squashed too.
        cairo_translate(cr, lx, y + 6 * s);
        cairo_scale(cr, 1, 0.25);
        glow(cr, 0, 0, 34 * s, accent.withAlpha(0.5));
        cairo_restore(cr);
        lantern(cr, lx, ly, s * rng.range(0.8, 1.05), accent);
    }
}

// A puffy cloud of overlapping round lobes, its flat foot at (cx, y).
void cloud(cairo_t* cr, double cx, double y, double w, const Rgba& c) {
    // Offset, height and radius of the lobes as parts of the width w; the height is taken times
    // 0.6 when they are placed.
    const double lobes[][3] = {{-0.32, 0.2, 0.22}, {-0.08, 0.34, 0.3}, {0.2, 0.28, 0.26}, {0.38, 0.16, 0.16}};
    cairo_new_path(cr);
    for (const auto& l : lobes) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + l[0] * w, y - l[1] * w * 0.6, l[2] * w, 0, 2 * kPi);
    }
    cairo_rectangle(cr, cx - w * 0.45, y - w * 0.16, w * 0.9, w * 0.16);
    // With this rule the overlapping lobes and the bar, which turn the same way, fill as one
    // shape; the even-odd rule would punch holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The outline is kept too thin to notice. A normal one would trace the full circles and show
    // their edges inside the cloud.
    litFill(cr, cx - w / 2, y - w * 0.5, cx + w / 2, y, c, 0.01);
}

// The far cloud is smaller, higher and painted first; the near one, with its foot at (x, y),
// overlaps it.
void clouds(cairo_t* cr, double x, double y, double s, const Rgba& accent) {
    glow(cr, x, y - 40 * s, 140 * s, accent.withAlpha(0.15));
    cloud(cr, x + 50 * s, y - 70 * s, 130 * s, accent.mix(hex(0x8a8ad0), 0.4));
    cloud(cr, x - 30 * s, y, 200 * s, accent.mix(hex(0xffffff), 0.3));
}

// The stick ends at the centre of the candy, which is drawn over it. `a` is the colour of the disc
// and the rim, `b` that of the swirl.
void lollipop(cairo_t* cr, double cx, double y, double h, double r, const Rgba& a, const Rgba& b) {
    cairo_rectangle(cr, cx - r * 0.08, y - h, r * 0.16, h);
    litFill(cr, cx - r * 0.08, y - h, cx + r * 0.08, y, hex(0xf4ecff), 1);
    const double cy = y - h;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, a);
    cairo_fill(cr);
    // The swirl: an arc whose radius grows as it turns.
    cairo_new_path(cr);
    // Three turns in steps of 0.1 radian. The radius grows from 0 to nearly r, so neighbouring
    // turns lie r / 3 apart; the line is 0.16 r wide and leaves about the same width of `a`
    // between them.
    for (double t = 0; t < 6 * kPi; t += 0.1) {
        const double rr = r * t / (6 * kPi);
        cairo_line_to(cr, cx + rr * std::cos(t), cy + rr * std::sin(t));
    }
    cairo_set_line_width(cr, r * 0.16);
    setColor(cr, b);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx + r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    // Gloss over the swirl: white at the upper right, clear from the middle stop, then darkening
    // to the rim. It has to come after the swirl, or the stripes would look flat.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, p);
    // Keeps the circle for the rim stroked below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    setColor(cr, a.darker(0.5));
    cairo_stroke(cr);
}

// A dome with a flat foot of width 2 r on y. The controls at 1.6 r pull the curve up to 1.2 r,
// which is the height of the box given to litFill.
void gumdrop(cairo_t* cr, double cx, double y, double r, const Rgba& c) {
    cairo_move_to(cr, cx - r, y);
    cairo_curve_to(cr, cx - r, y - r * 1.6, cx + r, y - r * 1.6, cx + r, y);
    cairo_close_path(cr);
    litFill(cr, cx - r, y - r * 1.2, cx + r, y, c, 1.5);
    ellipsePath(cr, cx + r * 0.3, y - r * 0.8, r * 0.22, r * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

// The lollipops have fixed colours, and only the larger gumdrop, standing in front between them,
// takes the accent.
void candy(cairo_t* cr, double x, double y, double s, const Rgba& accent) {
    groundShadow(cr, x, y + 4 * s, 100 * s);
    lollipop(cr, x - 40 * s, y, 90 * s, 30 * s, hex(0xff5a9a), hex(0xfff0f6));
    lollipop(cr, x + 36 * s, y, 60 * s, 22 * s, hex(0x6ad0ff), hex(0xffffff));
    gumdrop(cr, x, y + 2 * s, 18 * s, accent);
    gumdrop(cr, x + 74 * s, y, 12 * s, hex(0xb8ff6a));
}

// A snow-capped peak, its foot centred on (cx, y).
void peak(cairo_t* cr, double cx, double y, double w, double h, const Rgba& c) {
    cairo_move_to(cr, cx - w / 2, y);
    cairo_line_to(cr, cx - w * 0.06, y - h);
    cairo_line_to(cr, cx + w * 0.04, y - h * 0.96);
    cairo_line_to(cr, cx + w / 2, y);
    cairo_close_path(cr);
    litFill(cr, cx - w / 2, y - h, cx + w / 2, y, c, 1.5);
    // The snow repeats the two summit points of the rock, then zigzags back between 56% and 66% of
    // the height. Its lower corners stay just inside the flanks, so the rock's outline remains
    // visible beside it.
    cairo_move_to(cr, cx - w * 0.2, y - h * 0.6);
    cairo_line_to(cr, cx - w * 0.06, y - h);
    cairo_line_to(cr, cx + w * 0.04, y - h * 0.96);
    cairo_line_to(cr, cx + w * 0.2, y - h * 0.58);
    cairo_line_to(cr, cx + w * 0.06, y - h * 0.66);
    cairo_line_to(cr, cx - w * 0.06, y - h * 0.56);
    cairo_close_path(cr);
    fillVertical(cr, y - h, y - h * 0.56, hex(0xffffff), hex(0xc8e0ff));
    // The snow has no outline, so its path is dropped here before the next peak begins.
    cairo_new_path(cr);
}

// The smaller, darker peak is drawn first and lies behind. The accent tints just the haze; the
// rock keeps its blues.
void icePeaks(cairo_t* cr, double x, double y, double s, const Rgba& accent) {
    glow(cr, x, y - 60 * s, 130 * s, accent.withAlpha(0.15));
    peak(cr, x + 50 * s, y, 120 * s, 110 * s, hex(0x4a6aa8));
    peak(cr, x - 30 * s, y, 170 * s, 160 * s, hex(0x5a7ac0));
}

}  // namespace

// Scales are evened out here: crystals are drawn at 0.85 and the island at 0.7 of s, the others at
// s itself. The seed reaches pines and lanterns, the two props with scattered parts; the rest look
// the same for a given size and accent.
void drawProp(cairo_t* cr, Prop prop, double x, double y, double s, const Rgba& accent, uint64_t seed) {
    switch (prop) {
        case Prop::Mushrooms:
            mushrooms(cr, x, y, s, accent);
            break;
        case Prop::Pines:
            pines(cr, x, y, s, accent, seed);
            break;
        case Prop::Crystals:
            crystals(cr, x, y, s * 0.85, accent);
            break;
        case Prop::Bottles:
            bottles(cr, x, y, s, accent);
            break;
        case Prop::Lanterns:
            lanterns(cr, x, y, s, accent, seed);
            break;
        case Prop::Clouds:
            clouds(cr, x, y, s, accent);
            break;
        case Prop::Candy:
            candy(cr, x, y, s, accent);
            break;
        case Prop::IcePeaks:
            icePeaks(cr, x, y, s, accent);
            break;
        case Prop::Island:
            // Lifted by 30 px at any scale, since the island floats instead of standing on the
            // ground. It takes no accent, as its colours are fixed.
            island(cr, x, y - 30, s * 0.7);
            break;
    }
}

}  // namespace art
