/*
 * Turns cells into board positions and lists the cells around them on a staggered hexagonal grid.
 * Everything rests on isShiftedRow, which decides a row's column count, its half-cell offset and
 * which of two step tables applies, because one direction needs different column steps on the two
 * kinds of row. Cells arrive as vectors, become integer keys through CellKey, and go through walk,
 * which adds the steps and drops missing columns when asked to clip. neighbourKeys does the same
 * on keys without building a vector. The methods only read what the constructor stored, so they
 * can be called in any order.
 */
#include "src/play/board/BoardGrid.h"

#include <algorithm>

#include "src/play/board/CellKey.h"

namespace {

using Step = BoardGrid::Step;

// Each list starts at the upper right and turns counter-clockwise, so an
// index names the same direction on both kinds of row.
constexpr Step kPlainRing1[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}};
// Plain cell (4, 2) has (4, 1) up-right and (3, 1) up-left. Shifted cell (4, 1) has (5, 0) and (4,
// 0) there, since it sits half a cell further right.
constexpr Step kShiftedRing1[] = {{1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, 0}};

// A row two away is of the same kind as the cell's own, so the two tables differ only in the steps
// with dy of 1 or -1.
constexpr Step kPlainRing2[] = {{1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-2, 1},
                                {-1, 2}, {0, 2},  {1, 2},   {1, 1},   {2, 0},  {1, -1}};
constexpr Step kShiftedRing2[] = {{1, -2}, {0, -2}, {-1, -2}, {-1, -1}, {-2, 0}, {-1, 1},
                                  {-1, 2}, {0, 2},  {1, 2},   {2, 1},   {2, 0},  {2, -1}};

// Rows one and three away are of the other kind, so those steps differ between the tables, while
// the steps with dy of 0, 2 or -2 agree.
constexpr Step kPlainRing3[] = {{1, -3}, {0, -3}, {-1, -3}, {-2, -3}, {-2, -2}, {-3, -1},
                                {-3, 0}, {-3, 1}, {-2, 2},  {-2, 3},  {-1, 3},  {0, 3},
                                {1, 3},  {2, 2},  {2, 1},   {3, 0},   {2, -1},  {2, -2}};
constexpr Step kShiftedRing3[] = {{2, -3}, {1, -3}, {0, -3}, {-1, -3}, {-2, -2}, {-2, -1},
                                  {-3, 0}, {-2, 1}, {-2, 2}, {-1, 3},  {0, 3},   {1, 3},
                                  {2, 3},  {2, 2},  {3, 1},  {3, 0},   {3, -1},  {2, -2}};

// The first two neighbours of either kind of row are the ones above it.
constexpr int kStepsAbove = 2;

}  // namespace

// Any non-zero bubbleposPY shifts the odd rows. A width of 770 gives a cell of 70 and rows 63
// apart.
BoardGrid::BoardGrid(float visibleWidth, int bubbleposPY, bool wheel)
    : cell_(visibleWidth / kColumns), oddRowsShifted_(bubbleposPY != 0), wheel_(wheel) {}

float BoardGrid::topLine(float visibleHeight) const { return 0.90625f * visibleHeight - 0.75f * cell_; }

bool BoardGrid::isShiftedRow(int row) const {
    // Comparing with 0 rather than 1 matters for negative rows, because -3 % 2 is -1 in C++.
    bool odd = row % 2 != 0;
    return odd == oddRowsShifted_;
}

// A shifted row has one column less, or its last cell would stick out half a cell past the plain
// rows.
int BoardGrid::columnCount(int row) const { return isShiftedRow(row) ? kColumns - 1 : kColumns; }

bool BoardGrid::columnInBounds(int col, int row) const { return col >= 0 && col < columnCount(row); }

// There is no lower limit: a row of any height from 0 up counts as inside if its column exists.
bool BoardGrid::isOutside(eng::Vec2 cell) const {
    if (wheel_) return false;
    CellKey key = CellKey::of(cell);
    return key.row < 0 || !columnInBounds(key.col, key.row);
}

eng::Vec2 BoardGrid::position(eng::Vec2 cell) const {
    CellKey key = CellKey::of(cell);
    float half = cell_ / 2.f;
    // With the even rows shifted, the whole grid sits half a cell further left.
    float x = cell_ * static_cast<float>(key.col) + (isShiftedRow(key.row) ? half : 0.f) -
              (oddRowsShifted_ ? 0.f : half);
    // With a cell of 70 and odd rows shifted, cell (2, 1) lands at x = 140 + 35 = 175 and y = 70 -
    // 10 - 126 = -66. With even rows shifted the same cell is plain and lands at x = 140 - 35 =
    // 105.
    return {x, cell_ - 10.f + rowY(key.row)};
}

float BoardGrid::rowY(int row) const { return -rowSpacing() * static_cast<float>(row + 1); }

std::vector<eng::Vec2> BoardGrid::walk(eng::Vec2 cell, std::span<const Step> steps, bool clip) const {
    CellKey key = CellKey::of(cell);
    std::vector<eng::Vec2> out;
    out.reserve(steps.size());
    for (Step s : steps) {
        CellKey next{key.col + s.dx, key.row + s.dy};
        // Keep a neighbour when its column exists in its own row: on board cells
        // that is exactly the edge rules, and a cell off the board yields no
        // neighbours off it.
        if (clip && !columnInBounds(next.col, next.row)) continue;
        out.push_back(next.toCell());
    }
    return out;
}

std::span<const Step> BoardGrid::firstRing(int row) const {
    // The span points into a table with static lifetime, so it stays valid after the return.
    if (isShiftedRow(row)) return kShiftedRing1;
    return kPlainRing1;
}

std::vector<eng::Vec2> BoardGrid::neighbours(eng::Vec2 cell) const {
    return walk(cell, firstRing(CellKey::of(cell).row), !wheel_);
}

// Must keep the order and the clipping of neighbours. Dropped cells leave no gap, so near an edge
// an index no longer names a direction: plain cell (0, 2) keeps only up-right, down-right and
// right, at indices 0 to 2.
BoardGrid::Around BoardGrid::neighbourKeys(CellKey cell) const {
    Around out;
    for (Step s : firstRing(cell.row)) {
        CellKey next{cell.col + s.dx, cell.row + s.dy};
        if (!wheel_ && !columnInBounds(next.col, next.row)) continue;
        out.cells[out.count++] = next;
    }
    return out;
}

// Without clipping there are always six results, so the index still names the direction, but the
// caller must expect cells off the board.
std::vector<eng::Vec2> BoardGrid::allNeighbours(eng::Vec2 cell) const {
    return walk(cell, firstRing(CellKey::of(cell).row), false);
}

std::vector<eng::Vec2> BoardGrid::sideNeighbours(eng::Vec2 cell) const {
    if (wheel_) return neighbours(cell);
    // In column 0 of a plain row the up-left cell is clipped away and only one cell is returned.
    return walk(cell, firstRing(CellKey::of(cell).row).first(kStepsAbove), true);
}

bool BoardGrid::isNeighbour(eng::Vec2 a, eng::Vec2 b) const {
    CellKey from = CellKey::of(a);
    CellKey to = CellKey::of(b);
    // Bounds are not checked, so two touching cells off the board count as neighbours. No step is
    // {0, 0}, so a cell is not its own neighbour.
    std::span<const Step> ring = firstRing(from.row);
    return std::any_of(ring.begin(), ring.end(), [&](Step s) {
        return CellKey{from.col + s.dx, from.row + s.dy} == to;
    });
}

std::vector<eng::Vec2> BoardGrid::secondRing(eng::Vec2 cell) const {
    int row = CellKey::of(cell).row;
    return walk(cell, isShiftedRow(row) ? std::span<const Step>(kShiftedRing2) : kPlainRing2, false);
}

std::vector<eng::Vec2> BoardGrid::thirdRing(eng::Vec2 cell) const {
    int row = CellKey::of(cell).row;
    return walk(cell, isShiftedRow(row) ? std::span<const Step>(kShiftedRing3) : kPlainRing3, false);
}
