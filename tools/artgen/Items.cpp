// Item and potion pictures shared by the shops, rewards, the pre-level
// dialog and the magic school.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void flame(cairo_t* cr, double cx, double cy, double s, const Rgba& outer, const Rgba& inner) {
    // Builds the outline at scale k around (cx, cy), so the outer flame and the 0.6 inner one
    // share one shape. The curves differ left and right, which makes the tip lean.
    auto path = [&](double k) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - s * k);
        cairo_curve_to(cr, cx + s * 0.55 * k, cy - s * 0.35 * k, cx + s * 0.6 * k, cy + s * 0.35 * k, cx,
                       cy + s * 0.55 * k);
        cairo_curve_to(cr, cx - s * 0.6 * k, cy + s * 0.35 * k, cx - s * 0.5 * k, cy - s * 0.2 * k,
                       cx - s * 0.1 * k, cy - s * 0.4 * k);
        cairo_close_path(cr);
    };
    path(1);
    fillVertical(cr, cy - s, cy + s * 0.55, outer.lighter(0.3), outer);
    // Clears the outer outline so that it cannot take part in a later fill.
    cairo_new_path(cr);
    path(0.6);
    fillVertical(cr, cy - s * 0.6, cy + s * 0.4, inner.lighter(0.5), inner);
    cairo_new_path(cr);
}

void fairy(cairo_t* cr, double cx, double cy, double s) {
    // The sign mirrors both the offset and the tilt, giving a left and a right wing from one set
    // of numbers.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.25, cy - s * 0.1);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, s * 0.3, s * 0.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The scale is undone before painting. The ellipse keeps its shape, because a path is not
        // part of the saved state, while the 1.5 pixel outline stays even instead of being
        // stretched.
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.75, 0.95, 1, 0.65);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_stroke(cr);
    }
    glow(cr, cx, cy, s * 0.6, hex(0xbfffd0, 0.7));
    cairo_arc(cr, cx, cy - s * 0.28, s * 0.16, 0, 2 * kPi);
    setColor(cr, hex(0xffe0c8));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.35);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.35);
    cairo_close_path(cr);
    fillVertical(cr, cy - s * 0.12, cy + s * 0.35, hex(0x8affb0), hex(0x2ab060));
    cairo_new_path(cr);
    sparkle(cr, cx + s * 0.45, cy - s * 0.45, s * 0.14, {1, 1, 0.8, 1});
}

void itemArt(cairo_t* cr, double w, double h, int item) {
    // With r at 0.36 of the shorter side, the halo below reaches 1.35 r, or 0.486 of it, so it
    // fades out just inside the picture. For 100 pixels that is 48.6 of the 50 available.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.36;
    glow(cr, cx, cy, r * 1.35, hex(0xfff0b0, 0.35));
    switch (item) {
        case 0:  // five more shots: a pile of bubbles and "+5"
            glossySphere(cr, cx - r * 0.45, cy + r * 0.2, r * 0.5, kindColor(0));
            glossySphere(cr, cx + r * 0.45, cy + r * 0.2, r * 0.5, kindColor(1));
            glossySphere(cr, cx, cy - r * 0.35, r * 0.5, kindColor(2));
            outlinedText(cr, "+5", cx + r * 0.55, cy + r * 0.75, r * 0.75, 0, hex(0x9dff6a));
            break;
        case 1:  // fire ball
            flame(cr, cx, cy - r * 0.1, r * 1.25, hex(0xff5a1a), hex(0xffd84a));
            glossySphere(cr, cx, cy + r * 0.3, r * 0.55, hex(0xff7a2a));
            break;
        case 2: {  // lava ball
            glossySphere(cr, cx, cy, r * 0.95, hex(0xe2461a));
            // A fixed seed puts the hot spots in the same places on each run, which repeatable
            // output depends on.
            Rng rng(11);
            for (int i = 0; i < 6; ++i)
                glow(cr, cx + rng.range(-0.5, 0.5) * r, cy + rng.range(-0.5, 0.5) * r, r * 0.3,
                     hex(0xffe066, 0.85));
            break;
        }
        case 3:  // magic ball
            glossySphere(cr, cx, cy, r * 0.95, hex(0x7a3cff));
            starPath(cr, cx, cy + 2, r * 0.5, r * 0.22, 5);
            setColor(cr, hex(0xfff1a8));
            cairo_fill(cr);
            sparkle(cr, cx + r * 0.7, cy - r * 0.7, r * 0.3, {1, 1, 1, 1});
            break;
        case 4:  // rainbow ball
            glossySphere(cr, cx, cy, r * 0.95, hex(0xffffff));
            // The wedges are partly transparent, so the white ball's shading shows through. They
            // also dull its highlight, which the glow after them puts back.
            rainbowWedges(cr, cx, cy, r * 0.86);
            glow(cr, cx - r * 0.3, cy - r * 0.4, r * 0.45, {1, 1, 1, 0.85});
            break;
        // Every number outside 0 to 4 lands here, negative ones included.
        default:  // the aiming sprite
            fairy(cr, cx, cy, r * 1.1);
            break;
    }
}

}  // namespace

void drawItem(cairo_t* cr, double w, double h, int item, bool grey) {
    if (grey) {
        // paintGrey needs whole pixel sizes for its temporary surface, while itemArt still gets
        // the exact w and h, so the layout matches the coloured version.
        paintGrey(cr, static_cast<int>(w), static_cast<int>(h), [&](cairo_t* g) { itemArt(g, w, h, item); });
    } else {
        itemArt(cr, w, h, item);
    }
}

void drawBottle(cairo_t* cr, double w, double h, int potion, bool empty) {
    static const uint32_t liquids[] = {0xff3a4a, 0xffc61a, 0x2f8cff};
    // The double remainder keeps the index in 0 to 2 for negative numbers too: -1 gives 2.
    const Rgba liquid = hex(liquids[((potion % 3) + 3) % 3]);
    // The bulb is centred at 0.62 h with a radius of at most 0.32 h, so its bottom stays at or
    // above 0.94 h. A 100 by 100 picture gets a radius of 32 and a bottom at 94.
    const double cx = w / 2, by = h * 0.62, r = std::min(w * 0.4, h * 0.32);
    if (!empty) glow(cr, cx, by, r * 1.5, liquid.withAlpha(0.4));
    // Filling and clipping both consume the path, so the outline is rebuilt for the glass, the
    // liquid's clip and the final rim.
    auto body = [&]() {
        cairo_new_path(cr);
        // The arc starts 0.45 radians right of the top, runs round the bottom and stops as far
        // left of it. The gap is where the neck joins.
        cairo_arc(cr, cx, by, r, -kPi / 2 + 0.45, 1.5 * kPi - 0.45);
        cairo_line_to(cr, cx - r * 0.28, h * 0.16);
        cairo_line_to(cr, cx + r * 0.28, h * 0.16);
        cairo_close_path(cr);
    };
    body();
    cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.25);
    cairo_fill(cr);
    if (!empty) {
        cairo_save(cr);
        body();
        // The clip trims the plain rectangle of liquid to the bottle, leaving a flat surface 0.35
        // r above the bulb's centre.
        cairo_clip(cr);
        cairo_rectangle(cr, 0, by - r * 0.35, w, h);
        fillVertical(cr, by - r * 0.35, by + r, liquid.lighter(0.35), liquid.darker(0.3));
        cairo_new_path(cr);
        cairo_restore(cr);
        // The raw potion number goes into the seed, so potions 0 and 3 share a colour but not
        // their bubbles.
        Rng rng(seedOf("bubbles") + potion);
        for (int i = 0; i < 5; ++i) {
            // Bubble centres stay between 0.1 r above and 0.6 r below the bulb's centre, under the
            // liquid's surface.
            cairo_arc(cr, cx + rng.range(-0.5, 0.5) * r, by + rng.range(-0.1, 0.6) * r, rng.range(1.5, 3.5),
                      0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_fill(cr);
        }
    }
    // The rim is stroked after the liquid, which would otherwise cover its inner half.
    body();
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.45, by - r * 0.25, r * 0.45, kPi * 1.05, kPi * 1.4);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
    // The cork goes on last. It spans 0.06 h to 0.18 h and is wider than the neck, so it hides the
    // neck's open end at 0.16 h.
    roundRect(cr, cx - r * 0.36, h * 0.06, r * 0.72, h * 0.12, 3);
    fillVertical(cr, h * 0.06, h * 0.18, hex(0xc08a50), hex(0x7a4a20));
    cairo_new_path(cr);
}

}  // namespace art
