// The level map's pieces: the level buttons, their mode and item icons, the
// star rows and the coin that flies to the purse (the tiles are MapTiles.cpp).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

// Cairo takes angles in radians and, with y pointing down, counts them clockwise from the right,
// so an arc from kPi to 2 * kPi runs over the top.
constexpr double kPi = 3.14159265358979323846;

// Paints back to front: halo, drop shadow, face with rim, gloss, then the lock. In the 112 x 96
// box used below, cy is 52.8 and ry about 36.5, so the shadow, 4 px lower than the face, ends near
// y = 93 and still fits inside the picture.
void levelButton(cairo_t* cr, double w, double h, int state) {
    // 0 won (gold), 1 playable (glowing blue), 2 closed (grey with a lock).
    const Rgba base = state == 0 ? hex(0xf0b030) : state == 1 ? hex(0x3a9cff) : hex(0x6a6a7a);
    const double cx = w / 2, cy = h * 0.55, rx = w * 0.44, ry = h * 0.38;
    if (state == 1) glow(cr, cx, cy, w * 0.5, hex(0x9ad0ff, 0.7));
    ellipsePath(cr, cx, cy + 4, rx, ry);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    ellipsePath(cr, cx, cy, rx, ry);
    // The ellipse has to stay the current path through this fill, because the stroke below draws
    // the rim along it.
    fillVertical(cr, cy - ry, cy + ry, base.lighter(0.45), base.darker(0.35));
    cairo_set_line_width(cr, 4);
    setColor(cr, state == 2 ? hex(0x3a3a46) : palette::kGoldDark);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy - ry * 0.45, rx * 0.7, ry * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    if (state == 2) {
        // The lock is measured in pixels, not in parts of w and h, so it keeps its size if the
        // button is registered with another one.
        roundRect(cr, cx - 13, cy - 4, 26, 22, 4);
        fillVertical(cr, cy - 4, cy + 18, hex(0xe0e0ea), hex(0x8a8a9a));
        // Drops the lock's body from the path. Otherwise cairo_arc would join the shackle to it
        // with a line and the stroke would outline the body as well.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 4, 9, kPi, 2 * kPi);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0xd0d0da));
        cairo_stroke(cr);
    }
}

// Sizes hang on r, which is 0.42 of the width (about 18.5 px for a 44 px icon), and the height
// only sets the centre. A mode outside 0..2 falls to the boss face.
void modeIcon(cairo_t* cr, double w, double h, int mode) {
    const double cx = w / 2, cy = h / 2, r = w * 0.42;
    glow(cr, cx, cy, r * 1.2, {1, 1, 1, 0.25});
    switch (mode) {
        case 0:  // classic: a star hanging from the roof, what the level asks to free
            cairo_move_to(cr, cx - r, cy - r * 0.85);
            cairo_line_to(cr, cx + r, cy - r * 0.85);
            cairo_set_line_width(cr, r * 0.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColor(cr, palette::kGoldDark);
            cairo_stroke(cr);
            drawStar(cr, cx, cy + r * 0.12, r * 0.78, true);
            break;
        case 1:  // save: a paw print
            cairo_arc(cr, cx, cy + r * 0.25, r * 0.42, 0, 2 * kPi);
            for (int i = 0; i < 4; ++i) {
                // Toe angles run from 1.15 to about 1.85 of kPi in four equal steps, so they fan
                // out evenly around 1.5 kPi, straight up from the pad.
                double a = kPi * (1.15 + i * 0.233);
                // Starts a toe without a line from the previous circle. Pad and toes stay one
                // path, so a single gradient and a single outline cover the whole paw.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.18, 0, 2 * kPi);
            }
            fillVertical(cr, cy - r, cy + r, hex(0xffe0b0), hex(0xd08040));
            cairo_set_line_width(cr, 2);
            setColor(cr, hex(0x6a3010));
            cairo_stroke(cr);
            break;
        case 2:  // wheel
            cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * kPi);
            cairo_set_line_width(cr, r * 0.18);
            setColor(cr, hex(0xd8b46a));
            cairo_stroke(cr);
            // Six spokes, 60 degrees apart, gathered into one path and stroked in the rim's
            // colour, which is still the source. The hub comes afterwards to cover the point where
            // they meet.
            for (int i = 0; i < 6; ++i) {
                double a = i * kPi / 3;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a));
            }
            cairo_set_line_width(cr, r * 0.1);
            cairo_stroke(cr);
            glossySphere(cr, cx, cy, r * 0.3, kindColor(4));
            break;
        default:  // hit: a crowned boss face
            // The head's top is at cy - 0.6 r and the crown's base at cy - 0.45 r, so the crown
            // must be drawn after the head to sit on it without a gap.
            glossySphere(cr, cx, cy + r * 0.15, r * 0.75, hex(0x8a3ad0));
            cairo_move_to(cr, cx - r * 0.5, cy - r * 0.45);
            cairo_line_to(cr, cx - r * 0.5, cy - r * 0.95);
            cairo_line_to(cr, cx - r * 0.2, cy - r * 0.65);
            cairo_line_to(cr, cx, cy - r * 1.0);
            cairo_line_to(cr, cx + r * 0.2, cy - r * 0.65);
            cairo_line_to(cr, cx + r * 0.5, cy - r * 0.95);
            cairo_line_to(cr, cx + r * 0.5, cy - r * 0.45);
            cairo_close_path(cr);
            fillVertical(cr, cy - r, cy - r * 0.45, hex(0xfff2a0), palette::kGoldDark);
            cairo_new_path(cr);
            for (double s : {-1.0, 1.0}) {
                cairo_arc(cr, cx + s * r * 0.28, cy + r * 0.05, r * 0.13, 0, 2 * kPi);
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_fill(cr);
            }
            break;
    }
}

// A round button with a bold plus well inside its disc.
void plusButton(cairo_t* cr, double w, double h, const Rgba& base) {
    drawRoundButton(cr, w, h, base);
    const double cx = w / 2, cy = h / 2 - 1, arm = w * 0.2;
    cairo_move_to(cr, cx - arm, cy);
    cairo_line_to(cr, cx + arm, cy);
    cairo_move_to(cr, cx, cy - arm);
    cairo_line_to(cr, cx, cy + arm);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.15);
    setColor(cr, palette::kInk);
    // Keeps the cross for the second, thinner stroke. At w = 56 the ink is 8.4 px wide and the
    // white about 5, which leaves a dark edge of roughly 1.7 px around the plus.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.09);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

// Draws three stars whatever the count, passing true for the first `stars` of them: with 2, the
// left and middle ones get true and the right one false. The middle star is larger and sits
// higher.
void starRow(cairo_t* cr, double w, double h, int stars) {
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.2 + 0.3 * i), cy = h * (i == 1 ? 0.45 : 0.55), r = h * (i == 1 ? 0.46 : 0.4);
        drawStar(cr, cx, cy, r, i < stars);
    }
}

}  // namespace

// Registers the map's pictures with their file names, sizes in pixels and drawing functions. The
// lambdas tie the numbered states, modes and items of the drawers above to those names, so a
// number changed in one place must change in the other.
void addMap(Catalog& c) {
    c.file("Map/level_win.png", 112, 96, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, 0); });
    c.file("Map/level_play.png", 112, 96, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, 1); });
    c.file("Map/n_level.png", 112, 96, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, 2); });
    const char* modes[] = {"Map/classic.png", "Map/save.png", "Map/wheel.png", "Map/hit.png"};
    // The position in `modes` is the mode number modeIcon switches on, so the order of the names
    // matters. The lambda takes m by value because the loop goes on changing it.
    for (int m = 0; m < 4; ++m)
        c.file(modes[m], 44, 44, [m](cairo_t* cr, double w, double h) { modeIcon(cr, w, h, m); });
    const struct {
        const char* name;
        int item;
    } items[] = {{"Map/icon/ball/add_ball_icon.png", 0}, {"Map/icon/ball/fire_icon.png", 1},
                 {"Map/icon/ball/lava_icon.png", 2},     {"Map/icon/ball/magic_icon.png", 3},
                 {"Map/icon/ball/rainbow_icon.png", 4},  {"Map/icon/ball/spirite.png", 5}};
    for (const auto& it : items) {
        // Copied out so that the lambda holds a plain number and not a reference into `items`,
        // which is gone when addMap returns.
        const int item = it.item;
        c.file(it.name, 44, 44, [item](cairo_t* cr, double w, double h) { drawItem(cr, w, h, item, false); });
    }
    c.file("Map/icon/magischool_icon.png", 48, 48,
           [](cairo_t* cr, double w, double h) { drawBottle(cr, w, h, 2, false); });
    // The two "+" buttons of the map's counters, and the lives one while full.
    c.file("Map/add.png", 56, 56,
           [](cairo_t* cr, double w, double h) { plusButton(cr, w, h, hex(0x3a8cff)); });
    c.file("Map/add_down.png", 56, 56,
           [](cairo_t* cr, double w, double h) { plusButton(cr, w, h, hex(0x6a6a7a)); });
    c.file("Map/coins.png", 48, 48,
           [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2 - 1, w * 0.42); });
    // Starts at one star, so no picture is made for a level without stars.
    for (int s = 1; s <= 3; ++s)
        // Narrow enough to stay within its own stone's stretch of the path.
        c.frameAndFile("map_star" + std::to_string(s) + ".png", 64, 26,
                       [s](cairo_t* cr, double w, double h) { starRow(cr, w, h, s); });
}

}  // namespace art
