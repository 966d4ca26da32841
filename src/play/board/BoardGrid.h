// The hexagonal grid of one level's board: cell size, which rows sit half a
// cell to the right, the columns of each row, cell positions on the board
// node and the neighbour rings. A plain value: it reads no global state.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "src/play/board/CellKey.h"

class BoardGrid {
public:
    static constexpr int kColumns = 11;    // cells across a row that is not shifted
    static constexpr float kRowGap = 7.f;  // rows overlap by this many pixels

    // One move from a cell to another, in columns and rows.
    struct Step {
        int dx;
        int dy;
    };

    // `bubbleposPY` is the level's stagger flag: 1 shifts the odd rows, 0 the
    // even ones. The wheel's grid has no column bounds.
    BoardGrid(float visibleWidth, int bubbleposPY, bool wheel);

    float cell() const { return cell_; }
    float rowSpacing() const { return cell_ - kRowGap; }
    // The y of the line the board hangs from, for a screen this high.
    float topLine(float visibleHeight) const;

    // Rows that sit half a cell to the right of their neighbours. A negative
    // odd row counts as odd.
    bool isShiftedRow(int row) const;
    // 10 for a shifted row, 11 otherwise (bounds do not apply on the wheel).
    int columnCount(int row) const;
    bool isOutside(eng::Vec2 cell) const;

    // The cell's centre in board-node coordinates.
    eng::Vec2 position(eng::Vec2 cell) const;
    // A row's y without the constant term of `position`.
    float rowY(int row) const;

    // The six neighbours: up-right, up-left, left, down-left, down-right,
    // right. Clipped to the board's columns unless on the wheel; rows are
    // never clipped.
    std::vector<eng::Vec2> neighbours(eng::Vec2 cell) const;
    // The same cells as keys, without an allocation: for the passes that
    // look around every bubble of the board.
    struct Around {
        std::array<CellKey, 6> cells{};
        size_t count = 0;
        const CellKey* begin() const { return cells.data(); }
        const CellKey* end() const { return cells.data() + count; }
    };
    Around neighbourKeys(CellKey cell) const;
    std::vector<eng::Vec2> allNeighbours(eng::Vec2 cell) const;
    // The neighbours in the row above, clipped likewise; all six on the wheel.
    std::vector<eng::Vec2> sideNeighbours(eng::Vec2 cell) const;
    bool isNeighbour(eng::Vec2 a, eng::Vec2 b) const;

    // Cells at grid distance 2 (12) and 3 (18), never clipped: across the top
    // from right to left, down the left side, across the bottom from left to
    // right, up the right side. Callers rely on the index.
    std::vector<eng::Vec2> secondRing(eng::Vec2 cell) const;
    std::vector<eng::Vec2> thirdRing(eng::Vec2 cell) const;

private:
    bool columnInBounds(int col, int row) const;
    std::span<const Step> firstRing(int row) const;
    std::vector<eng::Vec2> walk(eng::Vec2 cell, std::span<const Step> steps, bool clip) const;

    float cell_;
    bool oddRowsShifted_;
    bool wheel_;
};
