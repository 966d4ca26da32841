// A board cell as the board container keys it. Cells travel as two-float
// vectors (x = column, y = row) holding whole numbers; the key is the integer
// pair, ordered by column first, then row, which is the board's walk order.
#pragma once

#include <compare>

#include "engine/core/Geometry.h"

struct CellKey {
    int col = 0;
    int row = 0;

    // Truncates toward zero, as every cell conversion of play does.
    static constexpr CellKey of(eng::Vec2 cell) {
        return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
    }
    constexpr eng::Vec2 toCell() const { return {static_cast<float>(col), static_cast<float>(row)}; }

    constexpr auto operator<=>(const CellKey&) const = default;
};
