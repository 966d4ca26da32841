/*
 * Checks which cells BoardGrid names as neighbours and rings of a cell, and in which order. A
 * table of written-out cases goes through listOf, which picks the grid call, and keysOf, which
 * turns the cells into keys that compare exactly. The whole-board tests then work out the same
 * lists by other means, from distances, angles and steps, for both values of the row flag. Each
 * test builds its own grids, so no state passes from one to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CellHelpers.h"
#include "src/play/board/BoardGrid.h"

namespace {

using Keys = std::vector<CellKey>;

// Eleven cells share this width, so a cell is 720 / 11, about 65.45 wide.
constexpr float kW = 720.f;

// Names the BoardGrid call a table row tests; a new value also needs its case in listOf.
enum class List { Clipped, All, Side, Second, Third };

struct ListCase {
    const char* name;
    // With 1 the odd rows are shifted by half a cell and hold 10 columns; with 0 the even rows
    // are.
    int bubbleposPY;
    // On the wheel the board edges do not clip: cell (0, 1) keeps its left neighbour (-1, 1), and
    // the side list grows to the full six.
    bool wheel;
    List list;
    CellKey cell;
    // The order counts, since the vectors are compared entry by entry.
    Keys expected;
};

std::vector<eng::Vec2> listOf(const BoardGrid& grid, List list, eng::Vec2 cell) {
    switch (list) {
        case List::Clipped:
            return grid.neighbours(cell);
        case List::All:
            return grid.allNeighbours(cell);
        case List::Side:
            return grid.sideNeighbours(cell);
        case List::Second:
            return grid.secondRing(cell);
        case List::Third:
            return grid.thirdRing(cell);
    }
    // Reached just for a value outside the enum; the empty list then fails the comparison, as each
    // row of the table expects some cells.
    return {};
}

class CellLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(CellLists, InTheirFixedOrder) {
    const ListCase& c = GetParam();
    // The grid is built from the row's own flags, so plain and wheel boards can share one table.
    BoardGrid grid(kW, c.bubbleposPY, c.wheel);
    EXPECT_EQ(keysOf(listOf(grid, c.list, c.cell.toCell())), c.expected);
}

// For (x, y) = (4, 2) plain and (4, 3) shifted with odd rows shifted.
const ListCase kCases[] = {
    {"PlainInterior", 1, false, List::Clipped, {4, 2}, {{4, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {5, 2}}},
    {"ShiftedInterior", 1, false, List::Clipped, {4, 3}, {{5, 2}, {4, 2}, {3, 3}, {4, 4}, {5, 4}, {5, 3}}},
    {"PlainRightEdge", 1, false, List::Clipped, {10, 0}, {{9, -1}, {9, 0}, {9, 1}}},
    {"PlainLeftEdge", 1, false, List::Clipped, {0, 2}, {{0, 1}, {0, 3}, {1, 2}}},
    {"ShiftedLeftEdge", 1, false, List::Clipped, {0, 1}, {{1, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 1}}},
    {"ShiftedRightEdge", 1, false, List::Clipped, {9, 1}, {{10, 0}, {9, 0}, {8, 1}, {9, 2}, {10, 2}}},
    {"EvenShiftedLeftEdge", 0, false, List::Clipped, {0, 0}, {{1, -1}, {0, -1}, {0, 1}, {1, 1}, {1, 0}}},
    {"EvenShiftedRightEdge", 0, false, List::Clipped, {9, 0}, {{10, -1}, {9, -1}, {8, 0}, {9, 1}, {10, 1}}},
    {"EvenPlainRightEdge", 0, false, List::Clipped, {10, 1}, {{9, 0}, {9, 1}, {9, 2}}},
    // Rows are never clipped: the ceiling row reaches row -2.
    {"CeilingRow", 1, false, List::Clipped, {3, -1}, {{4, -2}, {3, -2}, {2, -1}, {3, 0}, {4, 0}, {4, -1}}},
    // A column off the board keeps only the neighbours that lie on it.
    {"OffBoardColumn", 1, false, List::Clipped, {10, 1}, {{10, 0}, {9, 1}, {10, 2}}},
    {"WheelRightEdge",
     1,
     true,
     List::Clipped,
     {10, 0},
     {{10, -1}, {9, -1}, {9, 0}, {9, 1}, {10, 1}, {11, 0}}},
    {"WheelLeftEdge", 1, true, List::Clipped, {0, 1}, {{1, 0}, {0, 0}, {-1, 1}, {0, 2}, {1, 2}, {1, 1}}},
    {"AllRightEdge", 1, false, List::All, {10, 0}, {{10, -1}, {9, -1}, {9, 0}, {9, 1}, {10, 1}, {11, 0}}},
    {"AllShiftedLeft", 0, false, List::All, {0, 0}, {{1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, 0}}},
    {"SidePlain", 1, false, List::Side, {4, 2}, {{4, 1}, {3, 1}}},
    {"SidePlainRightEdge", 1, false, List::Side, {10, 0}, {{9, -1}}},
    {"SidePlainLeftEdge", 1, false, List::Side, {0, 0}, {{0, -1}}},
    {"SideShifted", 1, false, List::Side, {9, 1}, {{10, 0}, {9, 0}}},
    {"SideWheel", 1, true, List::Side, {0, 0}, {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}}},
    {"SecondShifted",
     1,
     false,
     List::Second,
     {4, 3},
     {{5, 1}, {4, 1}, {3, 1}, {3, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 4}, {6, 3}, {6, 2}}},
    {"SecondPlain",
     1,
     false,
     List::Second,
     {4, 2},
     {{5, 0}, {4, 0}, {3, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {5, 3}, {6, 2}, {5, 1}}},
    {"SecondUnclippedAtEdge",
     1,
     false,
     List::Second,
     {0, 0},
     {{1, -2},
      {0, -2},
      {-1, -2},
      {-2, -1},
      {-2, 0},
      {-2, 1},
      {-1, 2},
      {0, 2},
      {1, 2},
      {1, 1},
      {2, 0},
      {1, -1}}},
    {"ThirdShifted",
     1,
     false,
     List::Third,
     {4, 3},
     {{6, 0},
      {5, 0},
      {4, 0},
      {3, 0},
      {2, 1},
      {2, 2},
      {1, 3},
      {2, 4},
      {2, 5},
      {3, 6},
      {4, 6},
      {5, 6},
      {6, 6},
      {6, 5},
      {7, 4},
      {7, 3},
      {7, 2},
      {6, 1}}},
    {"ThirdPlain",
     1,
     false,
     List::Third,
     {4, 2},
     {{5, -1},
      {4, -1},
      {3, -1},
      {2, -1},
      {2, 0},
      {1, 1},
      {1, 2},
      {1, 3},
      {2, 4},
      {2, 5},
      {3, 5},
      {4, 5},
      {5, 5},
      {6, 4},
      {6, 3},
      {7, 2},
      {6, 1},
      {6, 0}}},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, CellLists, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cell of an 11 x 30 board with its ceiling row, for both flags.
std::vector<CellKey> boardCells(const BoardGrid& grid) {
    std::vector<CellKey> cells;
    // Rows -1 to 29 are 31 rows. With flag 1, 16 of them are shifted and hold 10 cells and 15 hold
    // 11, which gives 325 cells; with flag 0 it is 326.
    for (int row = -1; row < 30; ++row) {
        for (int col = 0; col < grid.columnCount(row); ++col) cells.push_back({col, row});
    }
    return cells;
}

// The parameter is the row flag, so each test below runs once with odd rows shifted and once with
// even rows.
class WholeBoard : public ::testing::TestWithParam<int> {
protected:
    // The wheel is off here, so neighbours() clips at the edges while allNeighbours() still
    // returns six cells.
    BoardGrid grid{kW, GetParam(), false};
};

TEST_P(WholeBoard, NeighboursAreTheSixNearestCentres) {
    // Same-row neighbours lie one cell apart, the diagonal ones about 1.02
    // cells; the next nearest cells are beyond 1.7 cells.
    float limit = 1.1f * grid.cell();
    for (CellKey a : boardCells(grid)) {
        std::set<CellKey> near;
        // The search reaches three cells each way and ignores the board's edges, as the list under
        // test does. It is wider than needed, so a cell that lay too near would be noticed.
        for (int row = a.row - 3; row <= a.row + 3; ++row) {
            for (int col = a.col - 3; col <= a.col + 3; ++col) {
                CellKey b{col, row};
                if (b != a && grid.position(a.toCell()).distance(grid.position(b.toCell())) < limit)
                    near.insert(b);
            }
        }
        Keys all = keysOf(grid.allNeighbours(a.toCell()));
        EXPECT_EQ(std::set<CellKey>(all.begin(), all.end()), near) << a;
        // The sets above would hide a cell listed twice; the count of the list itself does not.
        EXPECT_EQ(all.size(), 6u) << a;
    }
}

TEST_P(WholeBoard, OrderTurnsCounterClockwiseFromUpperRight) {
    for (CellKey a : boardCells(grid)) {
        eng::Vec2 centre = grid.position(a.toCell());
        std::vector<eng::Vec2> around = grid.allNeighbours(a.toCell());
        // Counter-clockwise angles from +x; the last (right) neighbour closes
        // the turn at 360.
        float previous = 0.f;
        // The six directions come out near 60.8, 119.2, 180, 240.8, 299.2 and 360 degrees. Each
        // must be greater than the one before, which fixes both the sense of the turn and the
        // starting point.
        for (eng::Vec2 n : around) {
            eng::Vec2 d = grid.position(n) - centre;
            float deg = eng::radToDeg(std::atan2(d.y, d.x));
            // atan2 gives -180 to 180, so the lower neighbours come out negative: -119.2 becomes
            // 240.8. The right neighbour, at about 0, becomes 360 and so ends the turn instead of
            // starting it.
            if (deg < 1.f) deg += 360.f;
            EXPECT_GT(deg, previous) << a;
            previous = deg;
        }
        EXPECT_NEAR(previous, 360.f, 1e-3f) << a;
    }
}

TEST_P(WholeBoard, ClippingDropsExactlyTheEdgeCasesOfEachRowKind) {
    // The edge rules as the board is drawn: a plain row loses its up-right,
    // down-right and right neighbours at column 10 and the three on the left
    // at column 0; a shifted row loses its left one at 0 and right one at 9.
    const int plainRightEdge[] = {0, 4, 5};
    // The numbers are places in allNeighbours: 0 up-right, 1 up-left, 2 left, 3 down-left, 4
    // down-right, 5 right.
    const int plainLeftEdge[] = {1, 2, 3};
    for (CellKey a : boardCells(grid)) {
        Keys all = keysOf(grid.allNeighbours(a.toCell()));
        std::set<int> dropped;
        // A shifted row has 10 columns and sits half a cell in, so its diagonals at both ends
        // still land on the longer plain rows; just the one cell beside it is lost.
        if (grid.isShiftedRow(a.row)) {
            if (a.col == 0) dropped.insert(2);
            if (a.col == 9) dropped.insert(5);
        } else {
            if (a.col == 10) dropped.insert(std::begin(plainRightEdge), std::end(plainRightEdge));
            if (a.col == 0) dropped.insert(std::begin(plainLeftEdge), std::end(plainLeftEdge));
        }
        Keys expected;
        // The kept cells are copied in their old order, so the comparison also shows that clipping
        // does not reorder the list.
        for (int i = 0; i < 6; ++i) {
            if (!dropped.count(i)) expected.push_back(all[i]);
        }
        EXPECT_EQ(keysOf(grid.neighbours(a.toCell())), expected) << a;
    }
}

TEST_P(WholeBoard, RingsHoldTheCellsAtThatStepDistance) {
    for (CellKey a : boardCells(grid)) {
        // Breadth-first over unclipped neighbours gives the step distance.
        std::map<CellKey, int> dist{{a, 0}};
        std::vector<CellKey> frontier{a};
        for (int d = 1; d <= 3; ++d) {
            std::vector<CellKey> next;
            for (CellKey c : frontier) {
                for (CellKey n : keysOf(grid.allNeighbours(c.toCell()))) {
                    // emplace fails for a cell already reached, so the shortest distance stands
                    // and a cell enters the frontier just once.
                    if (dist.emplace(n, d).second) next.push_back(n);
                }
            }
            frontier = next;
        }
        Keys second = keysOf(grid.secondRing(a.toCell()));
        Keys third = keysOf(grid.thirdRing(a.toCell()));
        // Ring d of a hexagonal grid has 6 * d cells: 12 for the second and 18 for the third.
        // Rings are not clipped, so this also holds at the edges.
        ASSERT_EQ(second.size(), 12u);
        ASSERT_EQ(third.size(), 18u);
        // With no cell listed twice, 12 cells at distance 2 must be the whole ring.
        EXPECT_EQ(std::set<CellKey>(second.begin(), second.end()).size(), 12u) << a;
        EXPECT_EQ(std::set<CellKey>(third.begin(), third.end()).size(), 18u) << a;
        // The lookup with [] adds a 0 for a cell not reached in three steps, so a stray cell fails
        // the comparison here.
        for (CellKey c : second) EXPECT_EQ(dist[c], 2) << a << " " << c;
        for (CellKey c : third) EXPECT_EQ(dist[c], 3) << a << " " << c;
    }
}

TEST_P(WholeBoard, NeighbourhoodIsSymmetric) {
    for (CellKey a : boardCells(grid)) {
        for (CellKey b : keysOf(grid.allNeighbours(a.toCell()))) {
            // The list is taken from a and the question asked from b, which usually lies in a row
            // of the other kind, so the offsets of plain and shifted rows must mirror each other.
            EXPECT_TRUE(grid.isNeighbour(b.toCell(), a.toCell())) << a << " " << b;
        }
    }
}

TEST_P(WholeBoard, KeyListsMatchTheCellListsOnAndOffTheWheel) {
    // Same flag, but with the wheel on, so the clipped and the unclipped form are both compared.
    const BoardGrid wheel{kW, GetParam(), true};
    for (CellKey a : boardCells(grid)) {
        // The member grid is not const and wheel is, so their addresses differ in type; the cast
        // gives the braced list a single type.
        for (const BoardGrid* g : {static_cast<const BoardGrid*>(&grid), &wheel}) {
            const BoardGrid::Around around = g->neighbourKeys(a);
            // Copied into a vector, the keys are compared for order and count as well as for the
            // cells.
            EXPECT_EQ(Keys(around.begin(), around.end()), keysOf(g->neighbours(a.toCell()))) << a;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothFlags, WholeBoard, ::testing::Values(0, 1));

// Two cells, the row flag, and whether the cells touch.
struct RoundCase {
    int bubbleposPY;
    CellKey a;
    CellKey b;
    bool round;
};

class IsNeighbour : public ::testing::TestWithParam<RoundCase> {};

TEST_P(IsNeighbour, UnclippedSixOnly) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(BoardGrid(kW, c.bubbleposPY, false).isNeighbour(c.a.toCell(), c.b.toCell()), c.round);
}

// With flag 1 row 2 is plain, so (4, 2) touches (3, 1) and not (5, 1); with flag 0 the row is
// shifted and the answers swap. Cell (11, 0) lies off the board and still counts, and a cell is
// not its own neighbour.
INSTANTIATE_TEST_SUITE_P(
    Pairs, IsNeighbour,
    ::testing::Values(RoundCase{1, {4, 2}, {3, 1}, true}, RoundCase{1, {4, 2}, {5, 1}, false},
                      RoundCase{1, {4, 3}, {5, 2}, true}, RoundCase{1, {4, 3}, {3, 2}, false},
                      RoundCase{1, {4, 2}, {4, 2}, false}, RoundCase{1, {4, 2}, {6, 2}, false},
                      RoundCase{1, {10, 0}, {11, 0}, true}, RoundCase{0, {4, 2}, {5, 1}, true},
                      RoundCase{0, {4, 2}, {3, 1}, false}));

}  // namespace
