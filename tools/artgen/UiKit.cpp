// The generic picture catalogue the layouts use: panels, ribbons, plain
// buttons, stars, coins, hearts, bars, slots, checks, arrows and the owl.
#include <cmath>
#include <string>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

// Draws the shared interface pictures with cairo and files each one in the catalogue under a name,
// a pixel size and a drawing callback. The registration at the end supplies the sizes, and the
// callbacks turn the width and height they receive into centres, radii and strokes, painting from
// back to front. The context's current path is the state they share: fillVertical leaves the path
// in place, so the code after it either strokes that same outline or clears it with cairo_new_path
// before the next shape.
constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The tails reach the picture's side edges while the band covers only 8% to 92% of the width. At
// 460 x 110 the band runs from x = 36.8 to 423.2 and each tail goes on 36.8 px beneath it, so no
// gap shows at the fold.
void titleRibbon(cairo_t* cr, double w, double h) {
    const double t = h * 0.12, b = h * 0.82;
    // Folded tails behind the band.
    for (double s : {-1.0, 1.0}) {
        double x0 = s < 0 ? 0 : w, x1 = s < 0 ? w * 0.16 : w * 0.84;
        cairo_move_to(cr, x0, h * 0.3);
        cairo_line_to(cr, x1, h * 0.3);
        cairo_line_to(cr, x1, h * 0.98);
        cairo_line_to(cr, x0, h * 0.98);
        // The notch of the swallowtail. Subtracting s * w * 0.06 moves it inwards on both sides:
        // at w = 460 it lies at 27.6 on the left and 432.4 on the right.
        cairo_line_to(cr, x0 - s * w * 0.06, h * 0.64);
        cairo_close_path(cr);
        fillVertical(cr, h * 0.3, h, hex(0x8a1a3a), hex(0x4a0a20));
        // Without this the first tail would be filled again with the second, and the band's gold
        // stroke would outline both tails.
        cairo_new_path(cr);
    }
    cairo_move_to(cr, w * 0.08, t);
    cairo_curve_to(cr, w * 0.35, t - h * 0.08, w * 0.65, t - h * 0.08, w * 0.92, t);
    cairo_line_to(cr, w * 0.92, b);
    // The bottom edge bows upwards by the same amount as the top, so the band keeps its thickness.
    // The curve rises three quarters of its control points' lift, 6.6 px at h = 110.
    cairo_curve_to(cr, w * 0.65, b - h * 0.08, w * 0.35, b - h * 0.08, w * 0.08, b);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, hex(0xf04a6a), hex(0x9a1a3a));
    cairo_set_line_width(cr, 4);
    setColor(cr, palette::kGold);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.1, t + 6);
    cairo_curve_to(cr, w * 0.35, t - h * 0.02, w * 0.65, t - h * 0.02, w * 0.9, t + 6);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
}

namespace {

// With `fill` set this paints the glossy green filling, otherwise the dark, gold-rimmed trough.
// The corner radius is half the inner height, which makes the ends full half circles: 19 px on a
// 38 px tall shape when h = 40.
void bar(cairo_t* cr, double w, double h, bool fill) {
    roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    if (fill) {
        fillVertical(cr, 0, h, hex(0xb0ff7a), hex(0x2a9a2a));
        cairo_new_path(cr);
        roundRect(cr, h * 0.3, h * 0.12, w - h * 0.6, h * 0.32, h * 0.16);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
    } else {
        fillVertical(cr, 0, h, hex(0x0b0c2a), hex(0x2a1a5a));
        cairo_set_line_width(cr, 3);
        setColor(cr, palette::kGold);
        cairo_stroke(cr);
    }
}

// A gold plate with a dark well set 7 px inside it, the difference between the two insets. These
// margins are fixed pixels and do not scale, so both sides must be well over 26 px.
void slot(cairo_t* cr, double w, double h) {
    roundRect(cr, 6, 6, w - 12, h - 12, 20);
    fillVertical(cr, 0, h, palette::kGold.lighter(0.3), palette::kGoldDark);
    cairo_new_path(cr);
    roundRect(cr, 13, 13, w - 26, h - 26, 14);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 4, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.3, 0.22, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.06, 0.24);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
}

void checkBox(cairo_t* cr, double w, double h, bool on) {
    roundRect(cr, 6, 6, w - 12, h - 12, 16);
    if (on)
        fillVertical(cr, 0, h, hex(0xf0f0ff), hex(0xa0a8d0));
    else  // a dark well with a faint tick: a box waiting to be ticked
        fillVertical(cr, 0, h, hex(0x1e1a58), hex(0x3a3490));
    cairo_set_line_width(cr, 4);
    setColor(cr, palette::kGold);
    cairo_stroke(cr);
    if (on)
        drawTick(cr, w / 2, h / 2, w * 0.42, hex(0x3ad04a));
    else
        drawTick(cr, w / 2, h / 2, w * 0.42, hex(0xffffff, 0.22));
}

// Both directions share one chevron, mirrored by `s` about the centre. At w = 80 the tip lies at x
// = 52.8 pointing right and at 27.2 pointing left.
void arrow(cairo_t* cr, double w, double h, bool right) {
    drawRoundButton(cr, w, h, hex(0x3a8cff));
    const double s = right ? 1 : -1, cx = w / 2, cy = h / 2 - 2;
    cairo_move_to(cr, cx - s * w * 0.12, cy - h * 0.2);
    cairo_line_to(cr, cx + s * w * 0.16, cy);
    cairo_line_to(cr, cx - s * w * 0.12, cy + h * 0.2);
    cairo_set_line_width(cr, w * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, palette::kInk);
    // Preserving the path lets the narrower white stroke follow the same line. At w = 80 the
    // widths are 8 and 4.8 px, which leaves a 1.6 px dark edge on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.06);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

}  // namespace

// The shorter side sets the radius, so the button stays a circle in an oblong picture; that side
// must exceed 6 px for the radius to be positive. The face covers 84% of it and the rest shows as
// the gold rim.
void drawRoundButton(cairo_t* cr, double w, double h, const Rgba& base) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    glow(cr, cx, cy + 3, r * 1.05, {0, 0, 0, 0.5});
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillVertical(cr, 0, h, palette::kGold.lighter(0.4), palette::kGoldDark);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * kPi);
    fillVertical(cr, cy - r, cy + r, base.lighter(0.3), base.darker(0.35));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.4);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, r * 0.6, 0, 2 * kPi);
    // The path keeps the squashed shape it was built with. Restoring now only stops the scaling
    // from reaching later drawing.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

void drawCloseButton(cairo_t* cr, double w, double h) {
    drawRoundButton(cr, w, h, hex(0xe0304a));
    const double cx = w / 2, cy = h / 2, d = w * 0.17;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    // A second move_to keeps the arms as separate subpaths, with no line joining them. Both get
    // their dark stroke before either turns white, so no dark edge cuts across the crossing.
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.14);
    setColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.09);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

// Full and empty stars share one outline and differ in colours, glow and gloss, so one can replace
// the other without shifting.
void drawStar(cairo_t* cr, double cx, double cy, double r, bool full) {
    if (full) glow(cr, cx, cy, r * 1.1, hex(0xffe48a, 0.55));
    starPath(cr, cx, cy + r * 0.06, r * 0.92, r * 0.42, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (full) {
        fillVertical(cr, cy - r, cy + r, hex(0xfff4b0), hex(0xf0a010));
    } else {
        fillVertical(cr, cy - r, cy + r, hex(0x4a4a7a), hex(0x24244a));
    }
    cairo_set_line_width(cr, r * 0.1);
    setColor(cr, full ? palette::kGoldDark : hex(0x12122a));
    cairo_stroke(cr);
    if (full) {
        starPath(cr, cx - r * 0.05, cy - r * 0.02, r * 0.45, r * 0.2, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
}

// `s` is roughly the tick's width, from 0.45 s left of cx to 0.5 s right of it. The alpha of `c`
// affects only the upper stroke; the ink beneath is drawn the same for a faint tick as for a
// bright one.
void drawTick(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
    cairo_move_to(cr, cx - s * 0.45, cy);
    cairo_line_to(cr, cx - s * 0.12, cy + s * 0.35);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.38);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.3);
    setColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.18);
    setColor(cr, c);
    cairo_stroke(cr);
}

void drawCoin(cairo_t* cr, double cx, double cy, double r) {
    // A darker disc set slightly lower shows below the face as the coin's thickness.
    cairo_arc(cr, cx, cy + r * 0.08, r, 0, 2 * kPi);
    setColor(cr, palette::kGoldDark.darker(0.2));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillVertical(cr, cy - r, cy + r, hex(0xfff0a0), hex(0xe09a10));
    cairo_set_line_width(cr, r * 0.08);
    setColor(cr, palette::kGoldDark);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.07);
    setColor(cr, hex(0xc07a10));
    cairo_stroke(cr);
    starPath(cr, cx, cy + r * 0.04, r * 0.45, r * 0.2, 5);
    setColor(cr, hex(0xfff6c8));
    cairo_fill(cr);
    sparkle(cr, cx - r * 0.5, cy - r * 0.5, r * 0.3, {1, 1, 1, 0.9});
}

void drawHeart(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    // Builds the outline moved down by `dy`, first for the dark edge below and then for the heart
    // itself. The sides swell to about 0.91 r, well short of the control points at 1.5 r.
    auto path = [&](double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + r * 0.9 + dy);
        cairo_curve_to(cr, cx - r * 1.5, cy + dy, cx - r * 0.9, cy - r * 1.2 + dy, cx, cy - r * 0.45 + dy);
        cairo_curve_to(cr, cx + r * 0.9, cy - r * 1.2 + dy, cx + r * 1.5, cy + dy, cx, cy + r * 0.9 + dy);
        cairo_close_path(cr);
    };
    path(r * 0.08);
    setColor(cr, c.darker(0.55));
    cairo_fill(cr);
    path(0);
    fillVertical(cr, cy - r, cy + r, c.lighter(0.4), c.darker(0.2));
    cairo_set_line_width(cr, r * 0.08);
    setColor(cr, c.darker(0.6));
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.42, cy - r * 0.35);
    // The rotation must come before the scaling. In the other order the circle would be turned
    // before being flattened, and the highlight would lie level instead of tilted.
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r * 0.28, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

// The callbacks capture their colours by copy, so they depend neither on the loop variables nor on
// the local tables. Functions that already take a context, width and height are passed directly;
// the others need a lambda to fix their colour, state or centre.
void addUiKit(Catalog& c) {
    const Rgba body = hex(0x2a2470);
    const struct {
        const char* name;
        int w, h;
    } panels[] = {{"ui/panel_large.png", 600, 700},
                  {"ui/panel_medium.png", 600, 460},
                  {"ui/panel_small.png", 500, 300}};
    for (const auto& p : panels)
        c.file(p.name, p.w, p.h,
               [body](cairo_t* cr, double w, double h) { framedPanel(cr, 0, 0, w, h, 36, body); });
    c.file("ui/title_ribbon.png", 460, 110, titleRibbon);
    const struct {
        const char* name;
        uint32_t colour;
    } buttons[] = {{"ui/button_green.png", 0x3ac04a},
                   {"ui/button_blue.png", 0x2f7cff},
                   {"ui/button_red.png", 0xe0304a},
                   {"ui/button_gold.png", 0xf0a020}};
    for (const auto& b : buttons) {
        Rgba col = hex(b.colour);
        c.file(b.name, 260, 100, [col](cairo_t* cr, double w, double h) { buttonFace(cr, 0, 0, w, h, col); });
    }
    c.file("ui/button_round.png", 110, 110,
           [](cairo_t* cr, double w, double h) { drawRoundButton(cr, w, h, hex(0x2f7cff)); });
    c.file("ui/close.png", 80, 80, drawCloseButton);
    c.file("ui/star_empty.png", 90, 90,
           [](cairo_t* cr, double w, double h) { drawStar(cr, w / 2, h / 2, w * 0.46, false); });
    c.file("ui/star_full.png", 90, 90,
           [](cairo_t* cr, double w, double h) { drawStar(cr, w / 2, h / 2, w * 0.46, true); });
    // The centre sits 2 px high to balance the edge below: with r = 26.88 the face starts at y =
    // 3.1 and the lower disc ends at 59.0.
    c.file("ui/coin.png", 64, 64,
           [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2 - 2, w * 0.42); });
    c.file("ui/heart.png", 64, 64,
           [](cairo_t* cr, double w, double h) { drawHeart(cr, w / 2, h / 2 + 2, w * 0.4, hex(0xff3a5a)); });
    c.file("ui/bar_bg.png", 480, 40, [](cairo_t* cr, double w, double h) { bar(cr, w, h, false); });
    // The filling is 8 px smaller than the trough in both directions, which leaves a 4 px margin
    // all round when it is centred.
    c.file("ui/bar_fill.png", 472, 32, [](cairo_t* cr, double w, double h) { bar(cr, w, h, true); });
    c.file("ui/slot.png", 130, 130, slot);
    c.file("ui/check_on.png", 90, 90, [](cairo_t* cr, double w, double h) { checkBox(cr, w, h, true); });
    c.file("ui/check_off.png", 90, 90, [](cairo_t* cr, double w, double h) { checkBox(cr, w, h, false); });
    c.file("ui/arrow_left.png", 80, 80, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, false); });
    c.file("ui/arrow_right.png", 80, 80, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, true); });
    c.file("ui/owl.png", 200, 200, drawOwl);
    c.file("ui/tick.png", 64, 64,
           [](cairo_t* cr, double w, double h) { drawTick(cr, w / 2, h / 2, w * 0.8, hex(0x4ae04a)); });
}

}  // namespace art
