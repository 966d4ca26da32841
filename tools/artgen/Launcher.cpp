// Around the launcher: the witch's spell book, the refill bubbles that fly
// into the queue and the bumper bat.
#include <cmath>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void book(cairo_t* cr, double w, double h) {
    glow(cr, w * 0.5, h * 0.45, w * 0.5, hex(0xffd96a, 0.25));
    // Cover seen from the front, slightly open.
    cairo_save(cr);
    // The shadow is the cover's own box, dropped 4 px by the translation and another 0.02 h by its
    // start at 0.3 h, about 6 px in all when h is 110. The save and restore keep the shift away
    // from the cover itself.
    cairo_translate(cr, 0, 4);
    roundRect(cr, w * 0.06, h * 0.3, w * 0.88, h * 0.6, 8);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    roundRect(cr, w * 0.06, h * 0.28, w * 0.88, h * 0.6, 8);
    fillVertical(cr, h * 0.28, h * 0.88, hex(0x8a2a5a), hex(0x4a1030));
    // fillVertical leaves its path in place, as the pages below rely on when they fill and then
    // stroke. Without this reset the cover would join the first page's path.
    cairo_new_path(cr);
    // Pages: two fanned halves.
    for (double s : {-1.0, 1.0}) {
        // s mirrors one page outline about the spine at 0.5 w. With w = 150 the outer edges fall
        // at x = 12 and 138, leaving 3 px of the cover, which runs from 9 to 141, showing on each
        // side.
        cairo_move_to(cr, w * 0.5, h * 0.32);
        cairo_curve_to(cr, w * (0.5 + s * 0.15), h * 0.18, w * (0.5 + s * 0.32), h * 0.2,
                       w * (0.5 + s * 0.42), h * 0.26);
        cairo_line_to(cr, w * (0.5 + s * 0.42), h * 0.8);
        cairo_curve_to(cr, w * (0.5 + s * 0.3), h * 0.74, w * (0.5 + s * 0.15), h * 0.74, w * 0.5, h * 0.84);
        cairo_close_path(cr);
        fillVertical(cr, h * 0.2, h * 0.84, hex(0xfff6dc), hex(0xe0c89a));
        cairo_set_line_width(cr, 1.2);
        setColor(cr, hex(0x9a7a4a));
        cairo_stroke(cr);
        for (int l = 0; l < 5; ++l) {
            double y = h * (0.34 + l * 0.08);
            cairo_move_to(cr, w * (0.5 + s * 0.08), y);
            cairo_line_to(cr, w * (0.5 + s * 0.34), y - h * 0.02);
        }
        cairo_set_line_width(cr, 1);
        setColor(cr, hex(0x8a6a9a, 0.6));
        cairo_stroke(cr);
    }
    sparkle(cr, w * 0.5, h * 0.16, w * 0.1, palette::kGold.lighter(0.5));
    sparkle(cr, w * 0.22, h * 0.1, w * 0.05, {1, 1, 1, 0.9});
    sparkle(cr, w * 0.8, h * 0.14, w * 0.06, {1, 1, 1, 0.9});
}

void refillBubble(cairo_t* cr, double w, double h) {
    glow(cr, w / 2, h / 2, w / 2, hex(0xbff0ff, 0.7));
    glossySphere(cr, w / 2, h / 2, w * 0.3, hex(0x6fd0ff));
    sparkle(cr, w * 0.7, h * 0.3, w * 0.12, {1, 1, 1, 1});
}

// A friendly bat, light grey so the game can tint it blue, green or gold.
void bat(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * 0.5;
    glow(cr, cx, cy, w * 0.45, {1, 1, 1, 0.25});
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * w * 0.1, cy - h * 0.1);
        cairo_curve_to(cr, cx + s * w * 0.25, cy - h * 0.45, cx + s * w * 0.42, cy - h * 0.4,
                       cx + s * w * 0.48, cy - h * 0.2);
        // Three scallops run from the wing tip back towards the body, each starting where the last
        // one ended: 0.48 w to 0.36, 0.24 and 0.12 w from the centre.
        for (int i = 0; i < 3; ++i) {
            double x0 = cx + s * w * (0.48 - i * 0.12), x1 = cx + s * w * (0.36 - i * 0.12);
            cairo_curve_to(cr, x0, cy + h * 0.05, x1, cy + h * 0.05, x1, cy + h * 0.1);
        }
        cairo_line_to(cr, cx + s * w * 0.1, cy + h * 0.15);
        cairo_close_path(cr);
        fillVertical(cr, 0, h, hex(0xf4f4ff), hex(0xa0a4c0));
        cairo_set_line_width(cr, 1.5);
        setColor(cr, hex(0x50506a));
        cairo_stroke(cr);
    }
    // Drawn after the wings so that it hides their inner edges, which stop at 0.1 w while the body
    // is up to 0.14 w wide on each side.
    ellipsePath(cr, cx, cy, w * 0.14, h * 0.3);
    fillVertical(cr, cy - h * 0.3, cy + h * 0.3, hex(0xffffff), hex(0xb8bcd8));
    cairo_set_line_width(cr, 1.5);
    setColor(cr, hex(0x50506a));
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + s * w * 0.05, cy - h * 0.22);
        cairo_line_to(cr, cx + s * w * 0.11, cy - h * 0.42);
        cairo_line_to(cr, cx + s * w * 0.12, cy - h * 0.18);
        cairo_close_path(cr);
        setColor(cr, hex(0xd0d4ee));
        cairo_fill(cr);
        cairo_arc(cr, cx + s * w * 0.045, cy - h * 0.06, w * 0.03, 0, 2 * kPi);
        setColor(cr, hex(0x1a1030));
        cairo_fill(cr);
    }
}

}  // namespace

// The drawers place shapes by fractions of w and h, but line widths, the cover's corner radius and
// its shadow shift are fixed pixels, so look at those again when a size here changes.
void addLauncher(Catalog& c) {
    c.frameAndFile("Book.png", 150, 110, book);
    c.frameAndFile("addBall_Bubble.png", 56, 56, refillBubble);
    c.frameAndFile("AimLine_Dot_SourceB.png", 110, 70, bat);
}

}  // namespace art
