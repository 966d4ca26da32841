/*
 * Reduces shapes to pixel boxes on a grid of square tiles that starts at the area's own corner.
 * markTriangles() appends one box for each tile a triangle meets, so a long diagonal doesn't mark
 * its whole bounding box. tiledCover() takes a list of such boxes, gathers what they mark in each
 * tile and joins neighbouring marked tiles into larger rectangles. Neither keeps state between
 * calls.
 */
#include "engine/render/TileDamage.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// What the tiles mark: per tile, the part of the boxes inside it.
struct Grid {
    int columns = 0, rows = 0;
    std::vector<PixelBox> marked;
    const PixelBox& at(int column, int row) const {
        return marked[size_t(row) * size_t(columns) + size_t(column)];
    }
};

// The tile columns or rows [first, last] that pixels [from, from + length) of `area` fall in.
struct TileSpan {
    int first, last;
};
// Needs a length of at least 1 and a start inside the area, which callers get by intersecting
// first and skipping empty boxes. With tiles of 32 from 0, pixels [30, 40) give 30 / 32 = 0 and 39
// / 32 = 1.
TileSpan tilesOf(int from, int length, int areaFrom, int tile) {
    return {(from - areaFrom) / tile, (from + length - 1 - areaFrom) / tile};
}

Grid markTiles(const std::vector<PixelBox>& boxes, const PixelBox& area, int tile) {
    // Rounded up so that a partial tile at the far edge counts: 100 pixels in tiles of 32 give 131
    // / 32 = 4 columns.
    Grid grid{(area.w + tile - 1) / tile, (area.h + tile - 1) / tile, {}};
    grid.marked.resize(size_t(grid.columns) * size_t(grid.rows));
    for (const PixelBox& box : boxes) {
        PixelBox b = box.intersect(area);
        if (b.empty()) continue;
        TileSpan columns = tilesOf(b.x, b.w, area.x, tile), rows = tilesOf(b.y, b.h, area.y, tile);
        for (int r = rows.first; r <= rows.last; ++r)
            for (int c = columns.first; c <= columns.last; ++c) {
                PixelBox& cell = grid.marked[size_t(r) * size_t(grid.columns) + size_t(c)];
                cell = cell.unite(b.intersect({area.x + c * tile, area.y + r * tile, tile, tile}));
            }
    }
    return grid;
}

// A rectangle still growing down: its columns [first, end) and what its
// tiles marked so far.
struct Band {
    int first, end;
    PixelBox marked;
};

// Whether the triangle meets the rectangle [x0, x1] x [y0, y1]: no axis of
// either separates them.
bool meets(const Vec2* t, double x0, double y0, double x1, double y1) {
    // Only the triangle's edge normals are tried here. The rectangle's own axes need no test
    // because the caller visits just the tiles under the triangle's bounding box.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
    for (int k = 0; k < 3; ++k) {
        const Vec2 &a = t[k], &b = t[(k + 1) % 3], &other = t[(k + 2) % 3];
        double nx = -(double(b.y) - a.y), ny = double(b.x) - a.x;
        double edge = nx * a.x + ny * a.y, far = nx * other.x + ny * other.y;
        double centre = nx * cx + ny * cy, reach = hw * std::fabs(nx) + hh * std::fabs(ny);
        // Along an edge's normal the triangle spans from `edge` to `far`, and the rectangle
        // reaches `reach` either side of its centre. Touching counts as meeting, and an edge of
        // zero length gives zeros throughout, so it separates nothing.
        if (centre + reach < std::min(edge, far) || centre - reach > std::max(edge, far)) return false;
    }
    return true;
}

}  // namespace

bool markTriangles(const std::vector<Vec2>& corners, const PixelBox& area, int tile, int margin,
                   std::vector<PixelBox>& out) {
    constexpr float kFar = float(1 << 22);
    // All corners are checked before anything is appended, so a false return leaves `out` as it
    // was. The negated test also turns away NaN, and the limit keeps the conversions to int in
    // range.
    for (const Vec2& p : corners)
        if (!(std::fabs(p.x) < kFar && std::fabs(p.y) < kFar)) return false;
    for (size_t k = 0; k + 2 < corners.size(); k += 3) {
        const Vec2* t = &corners[k];
        float minX = std::min({t[0].x, t[1].x, t[2].x}), maxX = std::max({t[0].x, t[1].x, t[2].x});
        float minY = std::min({t[0].y, t[1].y, t[2].y}), maxY = std::max({t[0].y, t[1].y, t[2].y});
        int x0 = int(std::floor(minX)) - margin, y0 = int(std::floor(minY)) - margin;
        PixelBox box =
            PixelBox{x0, y0, int(std::ceil(maxX)) + margin - x0, int(std::ceil(maxY)) + margin - y0}
                .intersect(area);
        if (box.empty()) continue;
        TileSpan columns = tilesOf(box.x, box.w, area.x, tile), rows = tilesOf(box.y, box.h, area.y, tile);
        for (int r = rows.first; r <= rows.last; ++r)
            for (int c = columns.first; c <= columns.last; ++c) {
                int tx = area.x + c * tile, ty = area.y + r * tile;
                // The tile is widened by the margin instead of the triangle; the box appended is
                // still cut to the plain tile.
                if (meets(t, tx - margin, ty - margin, tx + tile + margin, ty + tile + margin))
                    out.push_back(box.intersect({tx, ty, tile, tile}));
            }
    }
    return true;
}

std::vector<PixelBox> tiledCover(const std::vector<PixelBox>& boxes, const PixelBox& area, int tile) {
    std::vector<PixelBox> out;
    if (area.empty() || tile <= 0) return out;
    Grid grid = markTiles(boxes, area, tile);
    // `open` holds the bands that reached the row above, `next` those that reach this one.
    std::vector<Band> open, next;
    for (int r = 0; r < grid.rows; ++r) {
        next.clear();
        for (int c = 0; c < grid.columns;) {
            if (grid.at(c, r).empty()) {
                ++c;
                continue;
            }
            Band run{c, c, {}};
            for (; c < grid.columns && !grid.at(c, r).empty(); ++c)
                run.marked = run.marked.unite(grid.at(c, r));
            run.end = c;
            // A band grows down only through a run of exactly the same columns. If rows 0 and 1
            // mark columns 1 to 2 and row 2 marks column 1 alone, the first two rows share a box
            // and the third starts another.
            auto above = std::find_if(open.begin(), open.end(), [&](const Band& b) {
                return b.first == run.first && b.end == run.end;
            });
            if (above != open.end()) {
                run.marked = run.marked.unite(above->marked);
                open.erase(above);
            }
            next.push_back(run);
        }
        // Bands still in `open` found no equal run in this row, so they are finished.
        for (const Band& ended : open) out.push_back(ended.marked);
        std::swap(open, next);
    }
    for (const Band& ended : open) out.push_back(ended.marked);
    // Bands are output in the order they end, so sorting puts them back from top to bottom, then
    // left to right.
    std::sort(out.begin(), out.end(),
              [](const PixelBox& a, const PixelBox& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}

}  // namespace eng
