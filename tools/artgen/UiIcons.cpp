// Pieces of the layouts' catalogue that are drawn objects rather than
// frames: the score cauldrons (a back piece behind the falling bubbles and
// a rim in front of them), the settings gear, the padlock of locked
// boosters and gates, and the online gift.
#include <cmath>
#include <utility>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

// Paints five interface pictures with cairo and registers each painter with its file name and
// pixel size; the painters run later, when the images are written. Each one gets a context and the
// picture's size and works from back to front, since later strokes cover earlier ones.
// fillVertical leaves its path in place, and that path stays current until a stroke, a plain fill
// or cairo_new_path clears it. The two cauldron painters share one mouth ellipse and one rim
// helper, and their pixel constants match the sizes registered at the end.
constexpr double kPi = 3.14159265358979323846;
// Both cauldron pieces share the mouth's ellipse; the layouts place the rim
// so the two mouths meet (its centre 22 px down the back piece, 18 px down
// the 40 px rim).
constexpr double kMouthY = 22, kFrontMouthY = 18, kMouthRx = 68, kMouthRy = 14;

// Half of the rim's thick band round the mouth: the front (lower) half or
// the back (upper) half, dark edge, gold body, then a shine.
void rimBand(cairo_t* cr, double cx, double cy, bool front) {
    // Cairo's y axis points down, so angles 0 to pi sweep the lower, near half and pi to 2 pi the
    // upper, far half.
    const double a0 = front ? 0 : kPi, a1 = front ? kPi : 2 * kPi;
    // The unit arc is built under a scale of 68 by 14 and the scale is undone before stroking;
    // with it still active the pen would be stretched too, and the band would be far thicker at
    // the sides than at the bottom.
    auto arc = [&]() {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, kMouthRx, kMouthRy);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, a0, a1);
        cairo_restore(cr);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    arc();
    // The dark pass is 13 wide and the gold one 9, which leaves 2 px of dark edge on either side.
    cairo_set_line_width(cr, 13);
    setColor(cr, hex(0x2a1404));
    cairo_stroke(cr);
    arc();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - kMouthRy - 6, 0, cy + kMouthRy + 6);
    const Rgba top = front ? hex(0xffe08a) : hex(0x9a7a3a), bottom = front ? hex(0xa0601a) : hex(0x5a3a12);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    // The back half stops here; just the near half catches the shine, a thin arc lifted 2.5 px and
    // kept clear of both ends.
    if (!front) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 2.5);
    cairo_scale(cr, kMouthRx, kMouthRy);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, kPi * 0.2, kPi * 0.8);
    cairo_restore(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7);
    cairo_stroke(cr);
}

void cauldronBack(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    // Little feet, then the iron belly.
    for (double s : {-1.0, 1.0}) {
        roundRect(cr, cx + s * 42 - 9, h - 16, 18, 15, 5);
        fillVertical(cr, h - 16, h, hex(0x2a2248), hex(0x0a0618));
    }
    cairo_move_to(cr, cx - kMouthRx + 2, kMouthY);
    cairo_curve_to(cr, cx - kMouthRx - 10, kMouthY + 40, cx - 62, h - 10, cx, h - 8);
    cairo_curve_to(cr, cx + 62, h - 10, cx + kMouthRx + 10, kMouthY + 40, cx + kMouthRx - 2, kMouthY);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 30, kMouthY + 25, 6, cx, kMouthY + 40, 95);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.3, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.16, 0.12, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.03, 0.11);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x07030f));
    cairo_stroke(cr);
    // A soft shine on the belly and a band of runes round it.
    ellipsePath(cr, cx - 30, kMouthY + 34, 16, 22);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.1);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // The runes sit 24 px apart with the outer ones higher: y is 70 for the middle one, 67 for
        // its neighbours and 64 at the ends, so the row sags with the round belly.
        const double x = cx + (i - 2) * 24, y = kMouthY + 48 + std::abs(i - 2) * -3;
        glow(cr, x, y, 9, hex(0x6ae0ff, 0.5));
        starPath(cr, x, y, 4.5, 1.6, 4);
        setColor(cr, hex(0xc8f4ff, 0.9));
        cairo_fill(cr);
    }
    // The mouth: dark deep inside, a faint potion light at the bottom of it.
    ellipsePath(cr, cx, kMouthY, kMouthRx - 3, kMouthRy - 2);
    p = cairo_pattern_create_radial(cx, kMouthY + 6, 2, cx, kMouthY, kMouthRx);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.3, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.04, 0.06, 0.08);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.01, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (const double dx : {-22.0, 6.0, 26.0}) {
        cairo_arc(cr, cx + dx, kMouthY + 4 - std::abs(dx) * 0.08, 2.2, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.55, 1, 0.75, 0.45);
        cairo_fill(cr);
    }
    rimBand(cr, cx, kMouthY, false);
}

void cauldronFront(cairo_t* cr, double w, double) {
    // The height is ignored because the rim's centre is fixed at 18: its lowest dark edge is 18 +
    // 14 + 6.5 = 38.5, inside the 40 px picture.
    const double cx = w / 2, cy = kFrontMouthY;
    rimBand(cr, cx, cy, true);
    // Seven rivets at equal angles; 0 and 8 are left out as they would fall on the band's ends.
    // For i = 4 the angle is pi / 2, which puts the rivet at the lowest point, (75, 32).
    for (int i = 1; i < 8; ++i) {
        const double a = kPi * i / 8, x = cx + kMouthRx * std::cos(a), y = cy + kMouthRy * std::sin(a);
        cairo_arc(cr, x, y, 2, 0, 2 * kPi);
        setColor(cr, hex(0x5a3008));
        cairo_fill(cr);
        cairo_arc(cr, x - 0.5, y - 0.5, 0.8, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.9);
        cairo_fill(cr);
    }
}

void gear(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, outer = w * 0.47, inner = w * 0.36;
    constexpr int kTeeth = 8;
    const double step = 2 * kPi / kTeeth;
    cairo_new_path(cr);
    for (int k = 0; k < kTeeth; ++k) {
        // Root, up the flank to the flat tip, down the other flank.
        const double a = k * step;
        // With eight teeth a step is 45 degrees, and one tooth takes 27 of them: flank up to 6.75,
        // tip to 20.25, flank down to 27. The straight line to the next tooth's first corner
        // bridges the remaining 18.
        const double corners[][2] = {
            {inner, a}, {outer, a + 0.15 * step}, {outer, a + 0.45 * step}, {inner, a + 0.6 * step}};
        for (const auto& [r, t] : corners) cairo_line_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
    }
    cairo_close_path(cr);
    // A new sub-path keeps the hole's circle from being joined to the teeth by a line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, w * 0.15, 2 * kPi, 0);
    // Even-odd leaves the inner circle empty. The rule is context state, so it has to be in place
    // before the fills and is set back to winding once the outline is stroked.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    cairo_translate(cr, 1.5, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    fillVertical(cr, cy - outer, cy + outer, hex(0xfff0a8), palette::kGoldDark);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x4a2406));
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, w * 0.28, 0, 2 * kPi);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.45, 0.22, 0.04, 0.6);
    cairo_stroke(cr);
    glossySphere(cr, cx, cy, w * 0.13, hex(0x8a4cff));
    cairo_arc(cr, cx - w * 0.12, cy - w * 0.2, w * 0.08, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void padlock(cairo_t* cr, double w, double h) {
    const double cx = w / 2, bodyTop = h * 0.44, bodyH = h * 0.5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The same shackle is stroked twice, dark then light: at width 64 that is 12.8 and 8.32 px,
    // leaving about 2.2 px of dark edge on each side.
    for (const auto& [width, colour] :
         {std::pair<double, Rgba>{w * 0.2, hex(0x2a1a3a)}, {w * 0.13, hex(0xd8d4ea)}}) {
        // Both legs run 2 px below the body's top, and the body painted afterwards hides their
        // flat ends.
        cairo_move_to(cr, cx - w * 0.22, bodyTop + 2);
        cairo_line_to(cr, cx - w * 0.22, h * 0.3);
        cairo_arc(cr, cx, h * 0.3, w * 0.22, kPi, 2 * kPi);
        cairo_line_to(cr, cx + w * 0.22, bodyTop + 2);
        cairo_set_line_width(cr, width);
        setColor(cr, colour);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, h * 0.3, w * 0.22, kPi * 1.1, kPi * 1.45);
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
    roundRect(cr, w * 0.14, bodyTop, w * 0.72, bodyH, w * 0.12);
    fillVertical(cr, bodyTop, bodyTop + bodyH, hex(0xffe38a), palette::kGoldDark);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, hex(0x4a2406));
    cairo_stroke(cr);
    roundRect(cr, w * 0.2, bodyTop + 4, w * 0.6, bodyH * 0.3, w * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    const double ky = bodyTop + bodyH * 0.45;
    cairo_arc(cr, cx, ky, w * 0.075, 0, 2 * kPi);
    cairo_move_to(cr, cx - w * 0.04, ky);
    cairo_line_to(cr, cx - w * 0.06, ky + bodyH * 0.35);
    cairo_line_to(cr, cx + w * 0.06, ky + bodyH * 0.35);
    cairo_line_to(cr, cx + w * 0.04, ky);
    cairo_close_path(cr);
    setColor(cr, hex(0x3a1a06));
    cairo_fill(cr);
}

void gift(cairo_t* cr, double w, double h) {
    glow(cr, w / 2, h * 0.55, w * 0.5, hex(0xffd070, 0.35));
    const double x = w * 0.14, bw = w * 0.72, lidY = h * 0.38, lidH = h * 0.14, bodyY = lidY + lidH;
    const double bodyH = h * 0.92 - bodyY;
    roundRect(cr, x + bw * 0.05, bodyY, bw * 0.9, bodyH, 6);
    fillVertical(cr, bodyY, bodyY + bodyH, hex(0xb45aff), hex(0x4a1a9a));
    cairo_set_line_width(cr, 2.5);
    setColor(cr, palette::kInk);
    cairo_stroke(cr);
    roundRect(cr, x, lidY, bw, lidH, 5);
    fillVertical(cr, lidY, lidY + lidH, hex(0xd08aff), hex(0x7a3ad0));
    cairo_set_line_width(cr, 2.5);
    setColor(cr, palette::kInk);
    cairo_stroke(cr);
    // The ribbon, crossing lid and box, then the bow.
    cairo_rectangle(cr, w / 2 - w * 0.07, lidY, w * 0.14, h * 0.92 - lidY);
    fillVertical(cr, lidY, h * 0.92, hex(0xfff0a0), palette::kGoldDark);
    // fillVertical kept the upright ribbon in the path; without this it would be filled again with
    // the cross ribbon's gradient.
    cairo_new_path(cr);
    cairo_rectangle(cr, x + bw * 0.05, bodyY + bodyH * 0.42, bw * 0.9, h * 0.09);
    fillVertical(cr, bodyY + bodyH * 0.42, bodyY + bodyH * 0.42 + h * 0.09, hex(0xfff0a0),
                 palette::kGoldDark);
    cairo_new_path(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, w / 2, lidY);
        cairo_curve_to(cr, w / 2 + s * w * 0.1, lidY - h * 0.32, w / 2 + s * w * 0.38, lidY - h * 0.18,
                       w / 2 + s * w * 0.05, lidY);
        cairo_close_path(cr);
        fillVertical(cr, lidY - h * 0.3, lidY, hex(0xfff0a0), hex(0xd08a20));
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0x6a3a06));
        cairo_stroke(cr);
    }
    // The knot goes on after both loops to cover the point where they meet.
    cairo_arc(cr, w / 2, lidY - 1, w * 0.06, 0, 2 * kPi);
    fillVertical(cr, lidY - w * 0.06, lidY + w * 0.06, hex(0xffe070), hex(0xb07010));
    cairo_new_path(cr);
    roundRect(cr, x + bw * 0.12, bodyY + 4, bw * 0.2, bodyH * 0.7, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
    sparkle(cr, w * 0.82, h * 0.22, w * 0.1, {1, 1, 0.9, 0.95});
    sparkle(cr, w * 0.16, h * 0.3, w * 0.06, {1, 1, 0.9, 0.85});
}

}  // namespace

void addUiIcons(Catalog& c) {
    // Changing a cauldron size means changing the mouth constants as well, since those are pixels,
    // not fractions.
    c.file("ui/pot_back.png", 150, 110, cauldronBack);
    c.file("ui/pot_front.png", 150, 40, cauldronFront);
    c.file("ui/gear.png", 80, 80, gear);
    c.file("ui/padlock.png", 64, 64, padlock);
    c.file("ui/gift.png", 90, 90, gift);
}

}  // namespace art
