// The magic school's castle, on the title and at the top of the map (and a
// small cousin on the clouds): towers of moonlit stone with lit windows,
// shaded roofs with a rim of moonlight, a wall and a glowing gate.
#include <cmath>

#include "tools/artgen/Assets.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Tower {
    double dx, w, h;  // centre offset, width, wall height, in castle units
};

constexpr Tower kTowers[] = {{-165, 56, 250}, {-92, 78, 360}, {95, 74, 330}, {165, 54, 230}, {0, 100, 420}};
constexpr double kWallH = 70, kGateR = 26;

const Rgba kStone = hex(0x4a3c8a), kRoof = hex(0x8a4cf0), kWindow = hex(0xffd36a);

void window(cairo_t* cr, double cx, double y, double w, double h) {
    glow(cr, cx, y + h * 0.5, w * 2.4, hex(0xffb040, 0.35));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, y + h);
    cairo_line_to(cr, cx - w / 2, y + w / 2);
    cairo_arc(cr, cx, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w / 2, y + h);
    cairo_close_path(cr);
    fillVertical(cr, y, y + h, kWindow.lighter(0.5), kWindow.darker(0.15));
    cairo_set_line_width(cr, std::max(1.0, w * 0.16));
    setColor(cr, kStone.darker(0.6));
    cairo_stroke(cr);
}

// The moonlight catching the right edge of a shape.
void rimLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.85, 0.85, 1, 0.55);
    cairo_stroke(cr);
}

void tower(cairo_t* cr, const Tower& t, double cx, double base) {
    const double x0 = cx + t.dx - t.w / 2, x1 = x0 + t.w, top = base - t.h;
    cairo_rectangle(cr, x0, top, t.w, t.h);
    litFill(cr, x0, top, x1, base, kStone, 2);
    // Stone courses, fainter towards the foot.
    for (double y = top + 18; y < base - 6; y += 18) {
        cairo_move_to(cr, x0 + 2, y);
        cairo_line_to(cr, x1 - 2, y);
    }
    cairo_set_line_width(cr, 1);
    setColor(cr, kStone.darker(0.5).withAlpha(0.35));
    cairo_stroke(cr);
    rimLine(cr, x1 - 1.5, top + 2, x1 - 1.5, base, 2.5);
    for (double wy = top + t.w * 0.4; wy < base - kWallH - t.w * 0.4; wy += t.w * 0.95)
        window(cr, cx + t.dx, wy, t.w * 0.28, t.w * 0.44);
    // The roof, overhanging the wall a little.
    const double roofH = t.w * 1.3, over = t.w * 0.14;
    cairo_move_to(cr, x0 - over, top + 2);
    cairo_curve_to(cr, x0 + t.w * 0.2, top - roofH * 0.3, cx + t.dx - 3, top - roofH * 0.7, cx + t.dx,
                   top - roofH);
    cairo_curve_to(cr, cx + t.dx + 3, top - roofH * 0.7, x1 - t.w * 0.2, top - roofH * 0.3, x1 + over,
                   top + 2);
    cairo_close_path(cr);
    litFill(cr, x0 - over, top - roofH, x1 + over, top, kRoof, 2);
    // Moonlight along the roof's right flank.
    cairo_move_to(cr, cx + t.dx + 2, top - roofH + 8);
    cairo_curve_to(cr, cx + t.dx + 5, top - roofH * 0.68, x1 - t.w * 0.22, top - roofH * 0.3, x1 + over - 4,
                   top);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 1, 0.85, 1, 0.5);
    cairo_stroke(cr);
    ellipsePath(cr, cx + t.dx, top + 2, t.w / 2 + over, 5);
    fillVertical(cr, top - 3, top + 7, kRoof.darker(0.2), kRoof.darker(0.6));
    cairo_new_path(cr);
    glossySphere(cr, cx + t.dx, top - roofH - 4, std::max(3.0, t.w * 0.07), palette::kGold);
}

}  // namespace

void drawCastle(cairo_t* cr, double cx, double base, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, scale, scale);
    groundShadow(cr, 0, 6, 240);
    glow(cr, 0, -200, 300, hex(0x8a6aff, 0.12));
    for (const Tower& t : kTowers) tower(cr, t, 0, 0);
    // The wall between the outer towers, crenellated.
    const double wx0 = kTowers[0].dx, wx1 = kTowers[3].dx;
    cairo_move_to(cr, wx0, 0);
    cairo_line_to(cr, wx0, -kWallH);
    for (double x = wx0; x < wx1 - 1; x += 20) {
        cairo_line_to(cr, x + 10, -kWallH);
        cairo_line_to(cr, x + 10, -kWallH - 10);
        cairo_line_to(cr, x + 20, -kWallH - 10);
        cairo_line_to(cr, x + 20, -kWallH);
    }
    cairo_line_to(cr, wx1, 0);
    cairo_close_path(cr);
    litFill(cr, wx0, -kWallH - 10, wx1, 0, kStone.darker(0.15), 2);
    rimLine(cr, wx0 + 2, -kWallH - 1, wx1 - 2, -kWallH - 1, 1.5);
    // The gate, lit from within.
    glow(cr, 0, -kGateR, kGateR * 3, hex(0xffd070, 0.6));
    cairo_move_to(cr, -kGateR, 0);
    cairo_line_to(cr, -kGateR, -kGateR * 1.2);
    cairo_arc(cr, 0, -kGateR * 1.2, kGateR, kPi, 2 * kPi);
    cairo_line_to(cr, kGateR, 0);
    cairo_close_path(cr);
    fillVertical(cr, -kGateR * 2.2, 0, hex(0xfff0b0), hex(0xe09a30));
    cairo_set_line_width(cr, 4);
    setColor(cr, kStone.darker(0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace art
