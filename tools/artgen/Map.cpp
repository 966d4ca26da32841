// The level map: the eight background tiles with a glowing trail through the
// level buttons, the buttons themselves, their mode and item icons, the star
// rows and the coin that flies to the purse.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTileW = 720, kTileH = 1280, kTiles = 8;
constexpr double kMapH = kTileH * kTiles;

// The trail when the level table is not there yet: a lazy S up the map.
std::vector<MapPoint> defaultTrail() {
    std::vector<MapPoint> pts;
    for (double y = 120; y < kMapH - 100; y += 110) pts.push_back({360 + 230 * std::sin(y / 420), y});
    return pts;
}

// Map content is y up from the bottom; a tile's pixels are y down.
struct TileView {
    int tile;
    double toPx(double y) const { return (tile + 1) * kTileH - y; }
};

void sceneryCell(cairo_t* cr, const TileView& v, int gx, int gy) {
    // Stars are scattered per 160 px cell, seeded by the cell, so tiles join seamlessly.
    Rng rng(static_cast<uint64_t>(gx * 7919 + gy * 104729 + 17));
    const double x0 = gx * 160.0, y0 = gy * 160.0;
    for (int i = 0; i < 9; ++i) {
        double x = x0 + rng.range(0, 160), y = y0 + rng.range(0, 160), s = rng.range(0.5, 1.8);
        cairo_arc(cr, x, v.toPx(y), s, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.3, 0.9));
        cairo_fill(cr);
    }
    if (rng.range(0, 1) < 0.35)
        sparkle(cr, x0 + rng.range(0, 160), v.toPx(y0 + rng.range(0, 160)), rng.range(5, 11),
                {1, 0.95, 0.75, 0.85});
    if (rng.range(0, 1) < 0.18) {
        double cx = x0 + rng.range(0, 160), cy = v.toPx(y0 + rng.range(0, 160)), r = rng.range(40, 90);
        glow(cr, cx, cy, r * 2, hex(rng.range(0, 1) < 0.5 ? 0x6a4cff : 0xd04cff, 0.12));
    }
}

void hills(cairo_t* cr, const TileView& v) {
    // Rolling hills every 1600 px of map height, alternating sides, with lit windows.
    for (int band = 0; band * 1600.0 < kMapH; ++band) {
        const double base = band * 1600.0 + 300, side = band % 2 ? 1 : -1;
        if (v.toPx(base) < -400 || v.toPx(base) > kTileH + 400) continue;
        // A floating island drifting in from the side of the map: rock below, a lawn on top.
        const double edge = side < 0 ? 0 : 720, hx = edge - side * 40, top = v.toPx(base);
        cairo_move_to(cr, hx - 300, top);
        cairo_curve_to(cr, hx - 200, top + 120, hx - 60, top + 260, hx, top + 330);
        cairo_curve_to(cr, hx + 60, top + 260, hx + 200, top + 120, hx + 300, top);
        cairo_close_path(cr);
        fillVertical(cr, top, top + 330, hex(0x3a2a6a), hex(0x0e0624));
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, hx, top);
        cairo_scale(cr, 300, 40);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        fillVertical(cr, top - 40, top + 40, hex(0x3a6a8a), hex(0x1a3050));
        cairo_new_path(cr);
        glow(cr, hx, top + 340, 40, hex(0x8ad0ff, 0.25));
        const double tx = side < 0 ? 110 : 610;
        cairo_rectangle(cr, tx - 22, v.toPx(base + 130), 44, 130);
        setColor(cr, hex(0x1a0e3c));
        cairo_fill(cr);
        cairo_move_to(cr, tx - 32, v.toPx(base + 130));
        cairo_line_to(cr, tx, v.toPx(base + 210));
        cairo_line_to(cr, tx + 32, v.toPx(base + 130));
        cairo_close_path(cr);
        setColor(cr, hex(0x3a1a78));
        cairo_fill(cr);
        roundRect(cr, tx - 8, v.toPx(base + 100), 16, 24, 8);
        setColor(cr, hex(0xffd36a));
        cairo_fill(cr);
        glow(cr, tx, v.toPx(base + 90), 40, hex(0xffc040, 0.35));
    }
}

void trail(cairo_t* cr, const TileView& v, const std::vector<MapPoint>& pts) {
    if (pts.size() < 2) return;
    auto path = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, pts[0].x, v.toPx(pts[0].y));
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            // Catmull-Rom through the buttons, as cubic Béziers.
            const MapPoint& p0 = pts[i ? i - 1 : 0];
            const MapPoint& p1 = pts[i];
            const MapPoint& p2 = pts[i + 1];
            const MapPoint& p3 = pts[std::min(i + 2, pts.size() - 1)];
            cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, v.toPx(p1.y + (p2.y - p0.y) / 6),
                           p2.x - (p3.x - p1.x) / 6, v.toPx(p2.y - (p3.y - p1.y) / 6), p2.x, v.toPx(p2.y));
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    cairo_set_line_width(cr, 46);
    setColor(cr, hex(0x8a6aff, 0.12));
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 26);
    setColor(cr, hex(0x3a2468));
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 18);
    setColor(cr, hex(0xd8b46a));
    cairo_stroke(cr);
    path();
    const double dash[] = {2, 22};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 7);
    setColor(cr, hex(0xfff4c8));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void mapTile(cairo_t* cr, int tile, const std::vector<MapPoint>& pts) {
    const TileView v{tile};
    // The sky deepens the higher the player climbs.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, v.toPx(kMapH), 0, v.toPx(0));
    cairo_pattern_add_color_stop_rgb(p, 0, 0.03, 0.03, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.1, 0.08, 0.32);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.1, 0.36);
    cairo_rectangle(cr, 0, 0, kTileW, kTileH);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const int gy0 = static_cast<int>(tile * kTileH / 160) - 1,
              gy1 = static_cast<int>((tile + 1) * kTileH / 160) + 1;
    for (int gy = gy0; gy <= gy1; ++gy)
        for (int gx = 0; gx < 5; ++gx) sceneryCell(cr, v, gx, gy);
    hills(cr, v);
    trail(cr, v, pts);
}

void levelButton(cairo_t* cr, double w, double h, int state) {
    // 0 won (gold), 1 playable (glowing blue), 2 closed (grey with a lock).
    const Rgba base = state == 0 ? hex(0xf0b030) : state == 1 ? hex(0x3a9cff) : hex(0x6a6a7a);
    const double cx = w / 2, cy = h * 0.55, rx = w * 0.44, ry = h * 0.38;
    if (state == 1) glow(cr, cx, cy, w * 0.5, hex(0x9ad0ff, 0.7));
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 4);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    fillVertical(cr, cy - ry, cy + ry, base.lighter(0.45), base.darker(0.35));
    cairo_set_line_width(cr, 4);
    setColor(cr, state == 2 ? hex(0x3a3a46) : palette::kGoldDark);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy - ry * 0.45);
    cairo_scale(cr, rx * 0.7, ry * 0.35);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    if (state == 2) {
        roundRect(cr, cx - 13, cy - 4, 26, 22, 4);
        fillVertical(cr, cy - 4, cy + 18, hex(0xe0e0ea), hex(0x8a8a9a));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 4, 9, kPi, 2 * kPi);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0xd0d0da));
        cairo_stroke(cr);
    }
}

void modeIcon(cairo_t* cr, double w, double h, int mode) {
    const double cx = w / 2, cy = h / 2, r = w * 0.42;
    glow(cr, cx, cy, r * 1.2, {1, 1, 1, 0.25});
    switch (mode) {
        case 0:  // classic: three bubbles
            glossySphere(cr, cx - r * 0.45, cy + r * 0.3, r * 0.45, kindColor(0));
            glossySphere(cr, cx + r * 0.45, cy + r * 0.3, r * 0.45, kindColor(2));
            glossySphere(cr, cx, cy - r * 0.4, r * 0.45, kindColor(3));
            break;
        case 1:  // save: a paw print
            cairo_arc(cr, cx, cy + r * 0.25, r * 0.42, 0, 2 * kPi);
            for (int i = 0; i < 4; ++i) {
                double a = kPi * (1.15 + i * 0.233);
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

void starRow(cairo_t* cr, double w, double h, int stars) {
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.2 + 0.3 * i), cy = h * (i == 1 ? 0.45 : 0.55), r = h * (i == 1 ? 0.46 : 0.4);
        drawStar(cr, cx, cy, r, i < stars);
    }
}

}  // namespace

void addMap(Catalog& c, const Inputs& in) {
    const std::vector<MapPoint> pts = in.mapButtons.size() >= 2 ? in.mapButtons : defaultTrail();
    for (int t = 0; t < kTiles; ++t) {
        const std::string plist = t < 4 ? "Map/map1.plist" : "Map/map2.plist";
        c.sheet(plist, t < 4 ? "Map/map1.jpg" : "Map/map2.jpg");
        c.frame(plist, "bg" + std::to_string(t) + ".jpg", kTileW, kTileH,
                [t, pts](cairo_t* cr, double, double) { mapTile(cr, t, pts); });
    }
    c.file("Map/level_win.png", 112, 96, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, 0); });
    c.file("Map/level_play.png", 112, 96, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, 1); });
    c.file("Map/n_level.png", 112, 96, [](cairo_t* cr, double w, double h) { levelButton(cr, w, h, 2); });
    const char* modes[] = {"Map/classic.png", "Map/save.png", "Map/wheel.png", "Map/hit.png"};
    for (int m = 0; m < 4; ++m)
        c.file(modes[m], 44, 44, [m](cairo_t* cr, double w, double h) { modeIcon(cr, w, h, m); });
    const struct {
        const char* name;
        int item;
    } items[] = {{"Map/icon/ball/add_ball_icon.png", 0}, {"Map/icon/ball/fire_icon.png", 1},
                 {"Map/icon/ball/lava_icon.png", 2},     {"Map/icon/ball/magic_icon.png", 3},
                 {"Map/icon/ball/rainbow_icon.png", 4},  {"Map/icon/ball/spirite.png", 5}};
    for (const auto& it : items) {
        const int item = it.item;
        c.file(it.name, 44, 44, [item](cairo_t* cr, double w, double h) { drawItem(cr, w, h, item, false); });
    }
    c.file("Map/icon/magischool_icon.png", 48, 48,
           [](cairo_t* cr, double w, double h) { drawBottle(cr, w, h, 2, false); });
    c.file("Map/add_down.png", 56, 56, [](cairo_t* cr, double w, double h) {
        drawRoundButton(cr, w, h, hex(0x6a6a7a));
        outlinedText(cr, "+", w / 2, h / 2 - 2, h * 0.6, 0, {1, 1, 1, 1});
    });
    c.file("Map/coins.png", 48, 48,
           [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2 - 1, w * 0.42); });
    for (int s = 1; s <= 3; ++s)
        c.frameAndFile("map_star" + std::to_string(s) + ".png", 84, 34,
                       [s](cairo_t* cr, double w, double h) { starRow(cr, w, h, s); });
}

}  // namespace art
