// The level map's eight background tiles. The map is drawn once in map
// pixels (y down from the map's top) and each tile shows its own band, so
// everything crossing a seam joins. A glowing trail winds through the level
// buttons' positions with a stepping stone under each; scenery fills the
// bays the trail leaves at its turns, and the magic school waits at the top.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTileW = 720, kTileH = 1031, kTiles = 8;
constexpr double kMapH = kTileH * kTiles;
// Where the trail ends: the gate of the school on the top tile.
constexpr double kGateX = 360, kGateY = 690;

struct Pt {
    double x, y;  // map pixels, y down from the map's top
};

Pt toMap(const MapPoint& p) { return {p.x, kMapH - p.y}; }

// The trail when the level table is not there yet: a lazy zig-zag up the map.
std::vector<Pt> defaultStones() {
    std::vector<Pt> pts;
    for (double y = 150; y < kMapH - 1500; y += 52) pts.push_back(toMap({360 + 280 * std::sin(y / 118), y}));
    return pts;
}

// Beyond the last level the trail winds on, ever narrower, to the school's gate.
std::vector<Pt> trailPoints(const std::vector<Pt>& stones) {
    std::vector<Pt> pts = stones;
    const Pt last = stones.back();
    constexpr int kBends = 5;
    for (int k = 1; k < kBends; ++k) {
        const double t = static_cast<double>(k) / kBends, swing = k % 2 ? -1 : 1;
        pts.push_back({kGateX + swing * (last.x - kGateX) * (1 - t), last.y + (kGateY - last.y) * t});
    }
    pts.push_back({kGateX, kGateY});
    return pts;
}

// The Catmull-Rom curve through the points as Bézier segments.
struct Segment {
    Pt a, c1, c2, b;
};

std::vector<Segment> spline(const std::vector<Pt>& p) {
    std::vector<Segment> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const Pt& p0 = p[i ? i - 1 : 0];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[std::min(i + 2, p.size() - 1)];
        out.push_back({p1,
                       {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6},
                       {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6},
                       p2});
    }
    return out;
}

Pt bezierAt(const Segment& s, double t) {
    const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * s.a.x + b * s.c1.x + c * s.c2.x + d * s.b.x, a * s.a.y + b * s.c1.y + c * s.c2.y + d * s.b.y};
}

void tracePath(cairo_t* cr, const std::vector<Segment>& segs) {
    cairo_new_path(cr);
    cairo_move_to(cr, segs[0].a.x, segs[0].a.y);
    for (const auto& s : segs) cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.b.x, s.b.y);
}

void strokeTrail(cairo_t* cr, const std::vector<Segment>& segs, double width, const Rgba& c,
                 cairo_operator_t op = CAIRO_OPERATOR_OVER) {
    tracePath(cr, segs);
    cairo_set_operator(cr, op);
    cairo_set_line_width(cr, width);
    setColor(cr, c);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The sky deepens the higher the player climbs; stars are scattered per
// 160 px cell, seeded by the cell, so the pattern does not depend on the tile.
void sky(cairo_t* cr, double top) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kMapH);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.02, 0.03, 0.11);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.08, 0.06, 0.27);
    cairo_pattern_add_color_stop_rgb(p, 0.85, 0.16, 0.08, 0.34);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.11, 0.38);
    cairo_rectangle(cr, 0, top, kTileW, kTileH);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const int gy0 = static_cast<int>(top / 160) - 1, gy1 = static_cast<int>((top + kTileH) / 160) + 1;
    for (int gy = gy0; gy <= gy1; ++gy) {
        for (int gx = 0; gx < 5; ++gx) {
            Rng rng(static_cast<uint64_t>(gx * 7919 + gy * 104729 + 17));
            const double x0 = gx * 160.0, y0 = gy * 160.0;
            if (rng.range(0, 1) < 0.22)
                glow(cr, x0 + rng.range(0, 160), y0 + rng.range(0, 160), rng.range(120, 220),
                     hex(rng.range(0, 1) < 0.5 ? 0x5a4cff : 0xc04cff, 0.09));
            for (int i = 0; i < 8; ++i) {
                const double x = x0 + rng.range(0, 160), y = y0 + rng.range(0, 160), s = rng.range(0.5, 1.7);
                cairo_arc(cr, x, y, s, 0, 2 * kPi);
                cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.25, 0.85));
                cairo_fill(cr);
            }
            if (rng.range(0, 1) < 0.3)
                sparkle(cr, x0 + rng.range(0, 160), y0 + rng.range(0, 160), rng.range(5, 11),
                        {1, 0.95, 0.75, 0.8});
        }
    }
}

// A cluster of glowing crystals rising from a small rock, base at (x, y).
void crystals(cairo_t* cr, double x, double y, double s, const Rgba& c) {
    glow(cr, x, y - 40 * s, 120 * s, c.withAlpha(0.22));
    ellipsePath(cr, x, y, 80 * s, 22 * s);
    fillVertical(cr, y - 22 * s, y + 22 * s, hex(0x4a3a7a), hex(0x140a2e));
    cairo_new_path(cr);
    const struct {
        double dx, h, w, lean;
    } shards[] = {{-38, 70, 20, -0.35}, {30, 84, 22, 0.3}, {-8, 130, 30, 0.02}, {12, 60, 16, 0.5}};
    for (const auto& sh : shards) {
        const double bx = x + sh.dx * s, by = y - 4 * s, tipX = bx + sh.lean * sh.h * s, tipY = by - sh.h * s;
        const double hw = sh.w * s / 2;
        cairo_move_to(cr, bx - hw, by);
        cairo_line_to(cr, bx - hw + (tipX - bx) * 0.8, by + (tipY - by) * 0.8);
        cairo_line_to(cr, tipX, tipY);
        cairo_line_to(cr, bx + hw + (tipX - bx) * 0.8, by + (tipY - by) * 0.8);
        cairo_line_to(cr, bx + hw, by);
        cairo_close_path(cr);
        fillVertical(cr, tipY, by, c.lighter(0.7), c.darker(0.35));
        cairo_set_line_width(cr, 1.5);
        setColor(cr, c.lighter(0.8).withAlpha(0.8));
        cairo_stroke(cr);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, tipX, tipY);
        cairo_set_line_width(cr, 1.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_stroke(cr);
    }
    sparkle(cr, x - 8 * s + 0.02 * 130 * s, y - 130 * s, 12 * s, {1, 1, 1, 0.9});
}

// Glowing toadstools on a tuft of grass, base at (x, y).
void mushrooms(cairo_t* cr, double x, double y, double s, const Rgba& cap) {
    ellipsePath(cr, x, y, 70 * s, 16 * s);
    fillVertical(cr, y - 16 * s, y + 16 * s, hex(0x2a5a5a), hex(0x0a1a2a));
    cairo_new_path(cr);
    const struct { double dx, h, r; } caps[] = {{-30, 44, 24}, {22, 70, 34}, {52, 30, 16}};
    for (const auto& m : caps) {
        const double cx = x + m.dx * s, top = y - m.h * s, r = m.r * s;
        glow(cr, cx, top, r * 3, cap.withAlpha(0.25));
        roundRect(cr, cx - r * 0.22, top, r * 0.44, m.h * s, r * 0.2);
        fillVertical(cr, top, y, hex(0xf0e6d0), hex(0x9a8a9a));
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, top + r * 0.15);
        cairo_curve_to(cr, cx - r, top - r * 0.9, cx + r, top - r * 0.9, cx + r, top + r * 0.15);
        cairo_close_path(cr);
        fillVertical(cr, top - r * 0.7, top + r * 0.15, cap.lighter(0.45), cap.darker(0.3));
        cairo_new_path(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, cx + (i - 1) * r * 0.5, top - r * (i == 1 ? 0.45 : 0.15), r * 0.12, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_fill(cr);
        }
    }
}

// A small floating island with a wizard's tower, centre of its lawn at (x, y).
void island(cairo_t* cr, double x, double y, double s) {
    glow(cr, x, y + 150 * s, 70 * s, hex(0x8ad0ff, 0.25));
    cairo_move_to(cr, x - 120 * s, y);
    cairo_curve_to(cr, x - 80 * s, y + 60 * s, x - 30 * s, y + 120 * s, x, y + 150 * s);
    cairo_curve_to(cr, x + 30 * s, y + 120 * s, x + 80 * s, y + 60 * s, x + 120 * s, y);
    cairo_close_path(cr);
    fillVertical(cr, y, y + 150 * s, hex(0x3a2a6a), hex(0x0e0624));
    cairo_new_path(cr);
    ellipsePath(cr, x, y, 120 * s, 18 * s);
    fillVertical(cr, y - 18 * s, y + 18 * s, hex(0x4a8a7a), hex(0x1a3a4a));
    cairo_new_path(cr);
    const double tx = x + 20 * s, base = y - 4 * s;
    roundRect(cr, tx - 18 * s, base - 100 * s, 36 * s, 100 * s, 4 * s);
    fillVertical(cr, base - 100 * s, base, hex(0x4a3a8a), hex(0x1a0e3c));
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 28 * s, base - 98 * s);
    cairo_line_to(cr, tx + 6 * s, base - 170 * s);
    cairo_line_to(cr, tx + 28 * s, base - 98 * s);
    cairo_close_path(cr);
    fillVertical(cr, base - 170 * s, base - 98 * s, hex(0x8a4cff), hex(0x3a1a78));
    cairo_new_path(cr);
    for (double wy : {base - 75 * s, base - 40 * s}) {
        glow(cr, tx, wy + 8 * s, 30 * s, hex(0xffc040, 0.45));
        roundRect(cr, tx - 6 * s, wy, 12 * s, 18 * s, 6 * s);
        setColor(cr, hex(0xffd36a));
        cairo_fill(cr);
    }
    sparkle(cr, tx + 6 * s, base - 176 * s, 9 * s, palette::kGold);
}

// Scenery in the bay opposite each turn of the trail, where nothing crosses.
void scenery(cairo_t* cr, const std::vector<Pt>& stones, double top) {
    for (size_t i = 1; i + 1 < stones.size(); ++i) {
        const double dPrev = stones[i].x - stones[i - 1].x, dNext = stones[i + 1].x - stones[i].x;
        if (dPrev * dNext >= 0) continue;
        const Pt& turn = stones[i];
        const double side = turn.x < kTileW / 2.0 ? 1 : -1, x = kTileW / 2.0 + side * 270, y = turn.y;
        if (y < top - 300 || y > top + kTileH + 300) continue;
        Rng rng(static_cast<uint64_t>(i) * 131 + 7);
        switch (i % 3) {
            case 0:
                crystals(cr, x, y + 40, rng.range(0.7, 0.9),
                         hex(rng.range(0, 1) < 0.5 ? 0x6ad8ff : 0xc08aff));
                break;
            case 1:
                mushrooms(cr, x - side * 10, y + 30, rng.range(0.8, 1.0), hex(i % 2 ? 0xff5ab0 : 0x4ae0c0));
                break;
            default:
                island(cr, x + side * 10, y - 30, rng.range(0.6, 0.75));
                break;
        }
    }
}

// Dark hills with the first lamps at the foot of the map.
void foothills(cairo_t* cr, double top) {
    if (top + kTileH < kMapH - 200) return;
    glow(cr, 360, kMapH, 500, hex(0xff9a4a, 0.18));
    const struct {
        double y, amp, phase;
        uint32_t top, bottom;
    } layers[] = {{kMapH - 120, 40, 0.3, 0x2a1a5a, 0x140a30}, {kMapH - 70, 30, 2.1, 0x1a1040, 0x08041a}};
    for (const auto& l : layers) {
        cairo_move_to(cr, 0, kMapH);
        for (int x = 0; x <= kTileW; x += 12)
            cairo_line_to(cr, x, l.y - l.amp * std::sin(x / 130.0 + l.phase));
        cairo_line_to(cr, kTileW, kMapH);
        cairo_close_path(cr);
        fillVertical(cr, l.y - l.amp, kMapH, hex(l.top), hex(l.bottom));
        cairo_new_path(cr);
    }
    for (double x : {90.0, 250.0, 480.0, 640.0}) {
        const double y = kMapH - 62 - 20 * std::sin(x / 130.0 + 2.1);
        glow(cr, x, y, 26, hex(0xffc060, 0.6));
        cairo_arc(cr, x, y, 3.5, 0, 2 * kPi);
        setColor(cr, hex(0xfff0c0));
        cairo_fill(cr);
    }
}

// The magic school under the moon, its gate where the trail ends.
void school(cairo_t* cr, double top) {
    if (top > kGateY + 200) return;
    glow(cr, 540, 230, 260, hex(0xfff0c0, 0.22));
    cairo_arc(cr, 540, 230, 78, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(515, 205, 10, 540, 230, 78);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.98, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.92, 0.85, 0.65);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (const auto& [cx, cy, r] : {std::array<double, 3>{560, 250, 14}, {520, 200, 9}, {575, 205, 7}}) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.7, 0.62, 0.45, 0.35);
        cairo_fill(cr);
    }
    // The crag the school stands on.
    cairo_move_to(cr, 120, kGateY);
    cairo_curve_to(cr, 160, kGateY + 140, 300, kGateY + 260, 360, kGateY + 300);
    cairo_curve_to(cr, 420, kGateY + 260, 560, kGateY + 140, 600, kGateY);
    cairo_close_path(cr);
    fillVertical(cr, kGateY, kGateY + 300, hex(0x3a2a6a), hex(0x0e0624));
    cairo_new_path(cr);
    glow(cr, 360, kGateY + 300, 90, hex(0x8ad0ff, 0.3));
    const struct {
        double x, w, h;
    } towers[] = {{190, 60, 190}, {270, 70, 260}, {360, 96, 330}, {450, 70, 250}, {530, 60, 180}};
    for (const auto& t : towers) {
        const double base = kGateY + 8, roof = base - t.h;
        cairo_rectangle(cr, t.x - t.w / 2, roof, t.w, t.h);
        fillVertical(cr, roof, base, hex(0x3a2c78), hex(0x150c38));
        cairo_new_path(cr);
        cairo_move_to(cr, t.x - t.w / 2 - 10, roof + 2);
        cairo_line_to(cr, t.x, roof - t.w * 1.3);
        cairo_line_to(cr, t.x + t.w / 2 + 10, roof + 2);
        cairo_close_path(cr);
        fillVertical(cr, roof - t.w * 1.3, roof, hex(0x9a5cff), hex(0x3a1a80));
        cairo_new_path(cr);
        sparkle(cr, t.x, roof - t.w * 1.3 - 6, 10, palette::kGold);
        for (double wy = roof + 24; wy < base - 40; wy += 46) {
            glow(cr, t.x, wy + 10, 26, hex(0xffc040, 0.4));
            roundRect(cr, t.x - 7, wy, 14, 22, 7);
            setColor(cr, hex(0xffd36a));
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, 150, kGateY - 60, 420, 68);
    fillVertical(cr, kGateY - 60, kGateY + 8, hex(0x2e2266), hex(0x120a30));
    cairo_new_path(cr);
    glow(cr, kGateX, kGateY - 24, 70, hex(0xffd070, 0.6));
    cairo_move_to(cr, kGateX - 24, kGateY + 8);
    cairo_line_to(cr, kGateX - 24, kGateY - 30);
    cairo_arc(cr, kGateX, kGateY - 30, 24, kPi, 2 * kPi);
    cairo_line_to(cr, kGateX + 24, kGateY + 8);
    cairo_close_path(cr);
    fillVertical(cr, kGateY - 54, kGateY + 8, hex(0xfff0b0), hex(0xe09a30));
    cairo_new_path(cr);
}

void trail(cairo_t* cr, const std::vector<Pt>& pts) {
    const auto segs = spline(pts);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeTrail(cr, segs, 90, hex(0x4a3aff, 0.07), CAIRO_OPERATOR_ADD);
    strokeTrail(cr, segs, 56, hex(0x8a6aff, 0.10), CAIRO_OPERATOR_ADD);
    strokeTrail(cr, segs, 34, hex(0x120a2e, 0.85));
    strokeTrail(cr, segs, 28, hex(0x3a2a70));
    strokeTrail(cr, segs, 16, hex(0xffb04a, 0.35), CAIRO_OPERATOR_ADD);
    strokeTrail(cr, segs, 8, hex(0xffe08a, 0.8));
    strokeTrail(cr, segs, 3, hex(0xfffbe8));
    // Fairy dust drifting off the trail.
    Rng rng(2024);
    for (const auto& s : segs) {
        for (int k = 0; k < 6; ++k) {
            const Pt p = bezierAt(s, rng.range(0, 1));
            const double a = rng.range(0, 2 * kPi), d = rng.range(18, 44), r = rng.range(0.8, 2.4);
            const Rgba c = rng.range(0, 1) < 0.6 ? hex(0xffe6a0) : hex(0x9ae6ff);
            cairo_arc(cr, p.x + d * std::cos(a), p.y + d * std::sin(a), r, 0, 2 * kPi);
            setColor(cr, c.withAlpha(rng.range(0.4, 0.9)));
            cairo_fill(cr);
        }
    }
}

// The stepping stone a level button stands on: a flat rune stone, a little
// lower than the button so its rim shows around the button's foot.
void stone(cairo_t* cr, const Pt& p, int level, bool gate, uint64_t seed) {
    Rng rng(seed);
    const double rx = (gate ? 40 : 32) * rng.range(0.94, 1.06), ry = rx * 0.5, cx = p.x, cy = p.y + 12;
    const double tilt = rng.range(-0.12, 0.12);
    auto ellipse = [&](double dx, double dy, double sx, double sy) {
        cairo_save(cr);
        cairo_translate(cr, cx + dx, cy + dy);
        cairo_rotate(cr, tilt);
        cairo_scale(cr, sx, sy);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    };
    const Rgba rune = gate ? palette::kGold : hex(0x9ae8ff);
    glow(cr, cx, cy, rx * 1.7, rune.withAlpha(0.3));
    ellipse(0, 8, rx * 1.02, ry * 1.05);
    cairo_set_source_rgba(cr, 0.02, 0, 0.06, 0.6);
    cairo_fill(cr);
    ellipse(0, 4, rx, ry);
    fillVertical(cr, cy - ry, cy + ry + 4, hex(0x4a4272), hex(0x1a1434));
    cairo_new_path(cr);
    ellipse(0, 0, rx, ry);
    fillVertical(cr, cy - ry, cy + ry, hex(0xa8a4d0), hex(0x5a5488));
    cairo_set_line_width(cr, gate ? 3 : 2);
    setColor(cr, rune.withAlpha(0.9));
    cairo_stroke(cr);
    ellipse(-rx * 0.2, -ry * 0.35, rx * 0.55, ry * 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.2);
    cairo_fill(cr);
    // A rune ring etched in the middle and a few chips of light on the rim.
    ellipse(0, 0, rx * 0.5, ry * 0.5);
    cairo_set_line_width(cr, 1.4);
    setColor(cr, rune.withAlpha(0.55));
    cairo_stroke(cr);
    // The level's number carved in, so a locked stone still tells which it is
    // (an open level's button covers it).
    outlinedText(cr, std::to_string(level), cx, cy, ry * 0.9, rx * 1.2, hex(0xe8e4ff, 0.85),
                 hex(0x1a1434, 0.8));
    for (int k = 0; k < 3; ++k) {
        const double a = rng.range(0, 2 * kPi);
        cairo_arc(cr, cx + rx * 0.92 * std::cos(a), cy + ry * 0.92 * std::sin(a), 1.5, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
    }
}

// Levels whose gate holds the player back get a gold-rimmed stone.
bool isGateLevel(int level) {
    static const int gates[] = {13, 39, 61, 79, 100, 113, 134, 152, 172, 186};
    return std::find(std::begin(gates), std::end(gates), level) != std::end(gates);
}

void mapTile(cairo_t* cr, int tile, const std::vector<Pt>& stones) {
    const double top = kMapH - (tile + 1) * kTileH;
    cairo_translate(cr, 0, -top);
    sky(cr, top);
    school(cr, top);
    scenery(cr, stones, top);
    foothills(cr, top);
    trail(cr, trailPoints(stones));
    for (size_t i = 0; i < stones.size(); ++i)
        if (stones[i].y > top - 80 && stones[i].y < top + kTileH + 80)
            stone(cr, stones[i], static_cast<int>(i) + 1, isGateLevel(static_cast<int>(i) + 1),
                  i * 2654435761u + 3);
}

}  // namespace

void addMapTiles(Catalog& c, const Inputs& in) {
    std::vector<Pt> stones;
    for (const auto& b : in.mapButtons) stones.push_back(toMap(b));
    if (stones.size() < 2) stones = defaultStones();
    for (int t = 0; t < kTiles; ++t) {
        const std::string plist = t < 4 ? "Map/map1.plist" : "Map/map2.plist";
        c.sheet(plist, t < 4 ? "Map/map1.jpg" : "Map/map2.jpg");
        c.frame(plist, "bg" + std::to_string(t) + ".jpg", kTileW, kTileH,
                [t, stones](cairo_t* cr, double, double) { mapTile(cr, t, stones); });
    }
}

}  // namespace art
