/*
 * Checks how BoardGrid turns a column and row into a point on the board node, and which cells it
 * counts as outside. The expected values come from constants worked out here from the width, not
 * from the grid's own getters. The flag bubbleposPY decides which rows are shifted, and shift,
 * column count, x position and right edge all follow from it. The tables therefore run through
 * both flags, with the wheel on and off.
 */
#include <gtest/gtest.h>

#include "CellHelpers.h"
#include "src/play/board/BoardGrid.h"

namespace {

constexpr float kW = 720.f;
// About 65.45, with 11 cells across the width.
constexpr float kCell = kW / 11.f;
// Rows lie closer than columns, about 58.45 apart, because the bubbles of a shifted row sink into
// the gaps of the row above.
constexpr float kSpacing = kCell - 7.f;

// y of a row on the board node: row 0 sits 3 px below the origin.
float rowCentreY(int row) { return kCell - 10.f - kSpacing * static_cast<float>(row + 1); }

TEST(BoardGridMeasures, FollowTheVisibleSize) {
    BoardGrid grid(kW, 1, false);
    EXPECT_FLOAT_EQ(grid.cell(), 720.f / 11.f);
    EXPECT_FLOAT_EQ(grid.rowSpacing(), 720.f / 11.f - 7.f);
    // With a height of 1280 the line is at 1160 - 0.75 * 65.45, about 1110.9.
    EXPECT_NEAR(grid.topLine(1280.f), 1160.f - 0.75f * kCell, 1e-3f);
    // A wider view gives a wider cell, 1080 / 11 or about 98.2: the size follows the width passed
    // in.
    EXPECT_NEAR(BoardGrid(1080.f, 1, false).cell(), 1080.f / 11.f, 1e-4f);
}

TEST(BoardGridMeasures, RowYHasNoConstantTerm) {
    BoardGrid grid(kW, 1, false);
    // rowY is -(row + 1) times the spacing, so the ceiling row -1 gives exactly 0 and row 4 gives
    // five spacings down.
    EXPECT_FLOAT_EQ(grid.rowY(-1), 0.f);
    EXPECT_FLOAT_EQ(grid.rowY(0), -kSpacing);
    EXPECT_FLOAT_EQ(grid.rowY(4), -5.f * kSpacing);
    // position() adds the constant that rowY leaves out, the cell less 10: -58.45 + 55.45 = -3 for
    // row 0.
    EXPECT_NEAR(grid.position(at(2, 0)).y, -3.f, 1e-4f);
}

// For one flag and row: whether the row is shifted, and its columns, 10 if shifted and 11 if not.
struct ParityCase {
    int bubbleposPY;
    int row;
    bool shifted;
    int columns;
};

class RowParity : public ::testing::TestWithParam<ParityCase> {};

TEST_P(RowParity, ShiftAndColumnCount) {
    const ParityCase& c = GetParam();
    BoardGrid grid(kW, c.bubbleposPY, false);
    EXPECT_EQ(grid.isShiftedRow(c.row), c.shifted);
    EXPECT_EQ(grid.columnCount(c.row), c.columns);
}

// The negative rows matter: in C++ -1 % 2 is -1, so a parity test against 1 would take row -1 for
// an even one.
INSTANTIATE_TEST_SUITE_P(BothFlags, RowParity,
                         ::testing::Values(ParityCase{1, 0, false, 11}, ParityCase{1, 1, true, 10},
                                           ParityCase{1, 2, false, 11}, ParityCase{1, -1, true, 10},
                                           ParityCase{1, -2, false, 11}, ParityCase{1, -3, true, 10},
                                           ParityCase{0, 0, true, 10}, ParityCase{0, 1, false, 11},
                                           ParityCase{0, -1, false, 11}, ParityCase{0, -2, true, 10}));

// The row's y is not part of the case; the test takes it from rowCentreY.
struct PositionCase {
    int bubbleposPY;
    bool wheel;
    int col;
    int row;
    float x;  // in cells
};

class CellPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(CellPosition, MatchesTheStaggerTable) {
    const PositionCase& c = GetParam();
    eng::Vec2 p = BoardGrid(kW, c.bubbleposPY, c.wheel).position(at(c.col, c.row));
    // The tolerance allows for float rounding; the table's x is in cells and is scaled here.
    EXPECT_NEAR(p.x, c.x * kCell, 1e-3f);
    EXPECT_NEAR(p.y, rowCentreY(c.row), 1e-3f);
}

// With flag 0, (2, 1) is in a plain row and sits at 2 - 0.5 = 1.5 cells, while (9, 2) in a shifted
// row sits at 9. Column 0 of a plain row thus has a negative x on the node.
INSTANTIATE_TEST_SUITE_P(Cells, CellPosition,
                         ::testing::Values(
                             // Odd rows shifted: plain rows on whole cells, shifted rows half a cell in.
                             PositionCase{1, false, 0, 0, 0.f}, PositionCase{1, false, 0, 1, 0.5f},
                             PositionCase{1, false, 10, 0, 10.f}, PositionCase{1, false, 9, 1, 9.5f},
                             PositionCase{1, false, 3, 2, 3.f}, PositionCase{1, false, 4, -1, 4.5f},
                             // Even rows shifted: the whole grid half a cell further left.
                             PositionCase{0, false, 0, 0, 0.f}, PositionCase{0, false, 0, 1, -0.5f},
                             PositionCase{0, false, 2, 1, 1.5f}, PositionCase{0, false, 9, 2, 9.f},
                             // The wheel uses the same table, for cells on every side of the hub.
                             PositionCase{1, true, 0, 0, 0.f}, PositionCase{1, true, -2, -1, -1.5f},
                             PositionCase{1, true, -3, 2, -3.f}, PositionCase{1, true, 12, 5, 12.5f},
                             PositionCase{0, true, -1, -3, -1.5f}, PositionCase{0, true, 0, -2, 0.f}));

TEST(CellPosition, ScreenColumnsOfAClassicBoard) {
    // The board node sits half a cell in: plain rows centre on 0.5 .. 10.5
    // cells from the left edge, shifted rows on 1 .. 10.
    BoardGrid grid(kW, 1, false);
    // Half a cell turns node positions into distances from the left edge: column 9 of a shifted
    // row is at 9.5 + 0.5 = 10 cells.
    float nodeX = kCell / 2.f;
    EXPECT_NEAR(grid.position(at(0, 0)).x + nodeX, 0.5f * kCell, 1e-3f);
    EXPECT_NEAR(grid.position(at(10, 0)).x + nodeX, 10.5f * kCell, 1e-3f);
    EXPECT_NEAR(grid.position(at(0, 1)).x + nodeX, 1.f * kCell, 1e-3f);
    EXPECT_NEAR(grid.position(at(9, 1)).x + nodeX, 10.f * kCell, 1e-3f);
}

TEST(CellPosition, FractionsTruncateTowardZero) {
    // The wheel is on because negative columns are valid cells there.
    BoardGrid grid(kW, 1, true);
    EXPECT_EQ(grid.position({2.9f, 1.7f}), grid.position(at(2, 1)));
    // Rounding down would give (-2, -1) here; cutting off the fraction gives (-1, 0).
    EXPECT_EQ(grid.position({-1.5f, -0.5f}), grid.position(at(-1, 0)));
}

// One cell, the grid it is asked of, and whether it lies off the board.
struct OutsideCase {
    int bubbleposPY;
    bool wheel;
    int col;
    int row;
    bool outside;
};

class OutsideWorld : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(OutsideWorld, ColumnAndRowBounds) {
    const OutsideCase& c = GetParam();
    EXPECT_EQ(BoardGrid(kW, c.bubbleposPY, c.wheel).isOutside(at(c.col, c.row)), c.outside);
}

// Column 10 exists in plain rows alone, so (10, 1) is outside with flag 1 and inside with flag 0.
// The ceiling row -1 is outside although it has positions and a column count. On the wheel even
// (-5, -5) and (40, 3) count as inside.
INSTANTIATE_TEST_SUITE_P(
    Cells, OutsideWorld,
    ::testing::Values(OutsideCase{1, false, 10, 0, false}, OutsideCase{1, false, 10, 1, true},
                      OutsideCase{1, false, 9, 1, false}, OutsideCase{1, false, 11, 0, true},
                      OutsideCase{1, false, -1, 0, true}, OutsideCase{1, false, 0, -1, true},
                      OutsideCase{1, false, 0, 29, false}, OutsideCase{0, false, 10, 0, true},
                      OutsideCase{0, false, 10, 1, false}, OutsideCase{1, true, -5, -5, false},
                      OutsideCase{1, true, 40, 3, false}));

}  // namespace
