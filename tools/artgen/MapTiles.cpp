// The level map's eight background tiles. The map is drawn once in map
// pixels (y down from the map's top) and each tile shows its own band, so
// everything crossing a seam joins. A glowing trail winds through the level
// buttons' positions with a stepping stone under each. Every twenty levels
// the path enters a new region (MapRegions.h) with its own sky, props in the
// bays the trail leaves at its turns and a landmark; the magic school stands
// right above the last level.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/Assets.h"
#include "tools/artgen/Kit.h"
#include "tools/artgen/MapRegions.h"
#include "tools/artgen/MapScenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTileW = 720, kTileH = 1031, kTiles = 8;
constexpr double kMapH = kTileH * kTiles;
// Where the trail ends: the gate of the school, just above the last level's
// stone, so the top screen shows the school and not an empty path.
constexpr double kGateX = 360, kGateY = 1250, kSchoolScale = 1.1;
// Landmarks are drawn a little smaller than their own size to fit a bay.
constexpr double kLandmarkScale = 0.8;

struct Pt {
    double x, y;  // map pixels, y down from the map's top
};

// Button positions count y upwards from the map's foot, so y is flipped: 150 becomes 8098. x
// passes through unchanged and must already be in the map's 720 px width.
Pt toMap(const MapPoint& p) { return {p.x, kMapH - p.y}; }

// The trail when the level table is not there yet: a lazy zig-zag up the map.
std::vector<Pt> defaultStones() {
    std::vector<Pt> pts;
    // 127 points, 52 px apart in height, with x swinging between 80 and 640. They stop about 1500
    // px below the top, which leaves trailPoints room to wind on to the gate.
    for (double y = 150; y < kMapH - 1500; y += 52) pts.push_back(toMap({360 + 280 * std::sin(y / 118), y}));
    return pts;
}

// Past the last level the trail bends once more into the school's gate.
std::vector<Pt> trailPoints(const std::vector<Pt>& stones) {
    std::vector<Pt> pts = stones;
    const Pt last = stones.back();
    pts.push_back({(last.x + kGateX) / 2 + 40, (last.y + kGateY) / 2 - 10});
    pts.push_back({kGateX, kGateY});
    return pts;
}

// Where each region lies on the map: the middle of its stones, and the
// boundaries halfway between its last stone and the next region's first.
class RegionBands {
public:
    explicit RegionBands(const std::vector<Pt>& stones) {
        for (int r = 0; r < kRegions; ++r) {
            const size_t first = std::min(stones.size() - 1, size_t(r * kLevelsPerRegion));
            const size_t last = std::min(stones.size() - 1, size_t((r + 1) * kLevelsPerRegion - 1));
            middle_[r] = (stones[first].y + stones[last].y) / 2;
            top_[r] = last + 1 < stones.size() ? (stones[last].y + stones[last + 1].y) / 2 : -1e9;
        }
    }
    double middle(int r) const { return middle_[r]; }
    // The region the map row y (map pixels) belongs to.
    int at(double y) const {
        int r = 0;
        while (r + 1 < kRegions && y < top_[r]) ++r;
        return r;
    }

private:
    std::array<double, kRegions> middle_{}, top_{};
};

// The Catmull-Rom curve through the points as Bézier segments.
struct Segment {
    Pt a, c1, c2, b;
};

std::vector<Segment> spline(const std::vector<Pt>& p) {
    std::vector<Segment> out;
    // n points give n - 1 segments. Writing i + 1 on the left avoids the unsigned wrap that size()
    // - 1 would suffer on an empty list.
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // The ends have no outer neighbour, so the end point stands in for it: p0 equals p1 in the
        // first segment and p3 equals p2 in the last.
        const Pt& p0 = p[i ? i - 1 : 0];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[std::min(i + 2, p.size() - 1)];
        // The slope at a point is half the step between its neighbours, and a Bézier handle is a
        // third of the slope, hence the sixth. For x = 0, 60, 120 the first segment's handles are
        // at 10 and 40 and the next one starts with 80. The handles at 60 lie evenly on both
        // sides, so the curve passes through without a kink.
        out.push_back({p1,
                       {p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6},
                       {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6},
                       p2});
    }
    return out;
}

Pt bezierAt(const Segment& s, double t) {
    // The four weights always add up to 1. t = 0 gives the start, t = 1 the end, and t = 0.5
    // weighs the points 1/8, 3/8, 3/8, 1/8.
    const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * s.a.x + b * s.c1.x + c * s.c2.x + d * s.b.x, a * s.a.y + b * s.c1.y + c * s.c2.y + d * s.b.y};
}

void tracePath(cairo_t* cr, const std::vector<Segment>& segs) {
    cairo_new_path(cr);
    // Needs at least one segment, since it reads the first without a check.
    cairo_move_to(cr, segs[0].a.x, segs[0].a.y);
    for (const auto& s : segs) cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.b.x, s.b.y);
}

void strokeTrail(cairo_t* cr, const std::vector<Segment>& segs, double width, const Rgba& c,
                 cairo_operator_t op = CAIRO_OPERATOR_OVER) {
    // Traced anew for every layer because cairo_stroke clears the path.
    tracePath(cr, segs);
    cairo_set_operator(cr, op);
    cairo_set_line_width(cr, width);
    setColor(cr, c);
    cairo_stroke(cr);
    // Put back to normal painting, or an adding layer would make everything drawn after it add
    // light as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Each region's sky fills its stretch of the map and melts into the next
// one's; nebulae take the colour of their region. Stars are scattered per
// 160 px cell, seeded by the cell, so the pattern does not depend on the tile.
void sky(cairo_t* cr, double top, const RegionBands& bands) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kMapH);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.01, 0.02, 0.08);
    for (int r = kRegions - 1; r >= 0; --r) {
        const Rgba c = hex(mapRegions()[r].sky);
        cairo_pattern_add_color_stop_rgb(p, std::clamp(bands.middle(r) / kMapH, 0.0, 1.0), c.r, c.g, c.b);
    }
    const Rgba foot = hex(mapRegions()[0].sky).lighter(0.08);
    cairo_pattern_add_color_stop_rgb(p, 1, foot.r, foot.g, foot.b);
    cairo_rectangle(cr, 0, top, kTileW, kTileH);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    const int gy0 = static_cast<int>(top / 160) - 1, gy1 = static_cast<int>((top + kTileH) / 160) + 1;
    for (int gy = gy0; gy <= gy1; ++gy) {
        for (int gx = 0; gx < 5; ++gx) {
            Rng rng(static_cast<uint64_t>(gx * 7919 + gy * 104729 + 17));
            const double x0 = gx * 160.0, y0 = gy * 160.0;
            const MapRegion& region = mapRegions()[bands.at(y0 + 80)];
            if (rng.range(0, 1) < 0.3)
                glow(cr, x0 + rng.range(0, 160), y0 + rng.range(0, 160), rng.range(120, 220),
                     hex(rng.range(0, 1) < 0.6 ? region.haze : region.accent, 0.1));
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

// Where a turn leaves room for scenery: the middle of the bay opposite it.
Pt bayOf(const Pt& turn) { return {kTileW / 2.0 + (turn.x < kTileW / 2.0 ? 240 : -240), turn.y}; }

// The turns of the trail (stones where it changes its sideways direction)
// whose bay no animated decoration of the map already holds.
std::vector<size_t> freeTurns(const std::vector<Pt>& stones, const std::vector<Pt>& decorations) {
    std::vector<size_t> turns;
    for (size_t i = 1; i + 1 < stones.size(); ++i) {
        if ((stones[i].x - stones[i - 1].x) * (stones[i + 1].x - stones[i].x) >= 0) continue;
        const Pt bay = bayOf(stones[i]);
        const bool taken = std::any_of(decorations.begin(), decorations.end(), [&](const Pt& d) {
            return std::fabs(d.x - bay.x) < 200 && std::fabs(d.y - bay.y) < 190;
        });
        if (!taken) turns.push_back(i);
    }
    return turns;
}

// Region r's landmark standing on (x, y), drawn at `scale` of its own size.
void landmark(cairo_t* cr, int r, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    drawLandmark(cr, mapRegions()[r].landmark, 0, 0, hex(mapRegions()[r].accent));
    cairo_restore(cr);
}

// The landmark of each region between the first and the last stands at its
// free turn nearest its middle level (none when it has no free turn); the
// first region's stands on the foothills by level 1, the player's home, and
// the last one's is the sky over the school.
std::array<size_t, kRegions> landmarkTurns(const std::vector<size_t>& turns) {
    std::array<size_t, kRegions> out;
    out.fill(SIZE_MAX);
    for (int r = 1; r + 1 < kRegions; ++r) {
        const double mid = r * kLevelsPerRegion + kLevelsPerRegion / 2.0;
        for (size_t i : turns)
            if (regionOfLevel(int(i) + 1) == r &&
                (out[r] == SIZE_MAX || std::fabs(double(i) - mid) < std::fabs(double(out[r]) - mid)))
                out[r] = i;
    }
    return out;
}

// Scenery in the bay opposite each turn of the trail, where nothing crosses:
// the region's landmark at one turn, its two props in turn at the others.
void scenery(cairo_t* cr, const std::vector<Pt>& stones, const std::vector<Pt>& decorations, double top) {
    const std::vector<size_t> turns = freeTurns(stones, decorations);
    if (turns.empty()) return;
    const auto landmarks = landmarkTurns(turns);
    for (size_t k = 0; k < turns.size(); ++k) {
        const size_t i = turns[k];
        const Pt& turn = stones[i];
        const double side = turn.x < kTileW / 2.0 ? 1 : -1, y = turn.y;
        if (y < top - 450 || y > top + kTileH + 1000) continue;
        const int r = regionOfLevel(int(i) + 1);
        const MapRegion& region = mapRegions()[r];
        const Rgba accent = hex(region.accent);
        if (landmarks[r] == i) {
            landmark(cr, r, kTileW / 2.0 + side * 225, y + 115, kLandmarkScale);
            continue;
        }
        Rng rng(static_cast<uint64_t>(i) * 131 + 7);
        drawProp(cr, region.props[k % 2], kTileW / 2.0 + side * 260, y + 40, rng.range(0.8, 1.0), accent,
                 i * 977 + 1);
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
    landmark(cr, 0, 520, kMapH - 88, 0.62);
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
    landmark(cr, kRegions - 1, kGateX, kGateY - 430, 1);
    // The crag the school stands on.
    cairo_move_to(cr, 110, kGateY);
    cairo_curve_to(cr, 160, kGateY + 90, 300, kGateY + 150, 360, kGateY + 170);
    cairo_curve_to(cr, 420, kGateY + 150, 560, kGateY + 90, 610, kGateY);
    cairo_close_path(cr);
    litFill(cr, 110, kGateY, 610, kGateY + 170, hex(0x3a2a6a), 2.5);
    glow(cr, 360, kGateY + 170, 90, hex(0x8ad0ff, 0.3));
    drawCastle(cr, kGateX, kGateY + 6, kSchoolScale);
}

// The trail's wide halo takes each region's accent, melting between regions.
void regionHalo(cairo_t* cr, const std::vector<Segment>& segs, const RegionBands& bands) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kMapH);
    for (int r = kRegions - 1; r >= 0; --r) {
        const Rgba c = hex(mapRegions()[r].accent);
        cairo_pattern_add_color_stop_rgba(p, std::clamp(bands.middle(r) / kMapH, 0.0, 1.0), c.r, c.g, c.b,
                                          0.12);
    }
    tracePath(cr, segs);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_width(cr, 56);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(p);
}

void trail(cairo_t* cr, const std::vector<Pt>& pts, const RegionBands& bands) {
    const auto segs = spline(pts);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeTrail(cr, segs, 90, hex(0x4a3aff, 0.07), CAIRO_OPERATOR_ADD);
    regionHalo(cr, segs, bands);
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
    const Rgba rune = gate ? palette::kGold : hex(mapRegions()[regionOfLevel(level)].accent).lighter(0.3);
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

void mapTile(cairo_t* cr, int tile, const std::vector<Pt>& stones, const std::vector<Pt>& decorations) {
    const double top = kMapH - (tile + 1) * kTileH;
    cairo_translate(cr, 0, -top);
    const RegionBands bands(stones);
    sky(cr, top, bands);
    scenery(cr, stones, decorations, top);
    school(cr, top);
    foothills(cr, top);
    trail(cr, trailPoints(stones), bands);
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
    std::vector<Pt> decorations;
    for (const auto& d : in.mapDecorations) decorations.push_back(toMap(d));
    for (int t = 0; t < kTiles; ++t) {
        const std::string plist = t < 4 ? "Map/map1.plist" : "Map/map2.plist";
        c.sheet(plist, t < 4 ? "Map/map1.jpg" : "Map/map2.jpg");
        c.frame(
            plist, "bg" + std::to_string(t) + ".jpg", kTileW, kTileH,
            [t, stones, decorations](cairo_t* cr, double, double) { mapTile(cr, t, stones, decorations); });
    }
}

}  // namespace art
