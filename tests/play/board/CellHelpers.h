// Cell lists written as integer pairs, for readable expectations.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Geometry.h"
#include "src/play/board/CellKey.h"

inline std::ostream& operator<<(std::ostream& os, const CellKey& k) {
    return os << "(" << k.col << ", " << k.row << ")";
}

inline std::vector<CellKey> keysOf(const std::vector<eng::Vec2>& cells) {
    std::vector<CellKey> keys;
    for (eng::Vec2 c : cells) {
        // Cells must hold whole numbers; a stray fraction would hide in the key.
        EXPECT_EQ(c.x, static_cast<float>(static_cast<int>(c.x)));
        EXPECT_EQ(c.y, static_cast<float>(static_cast<int>(c.y)));
        keys.push_back(CellKey::of(c));
    }
    return keys;
}

inline eng::Vec2 at(int col, int row) { return CellKey{col, row}.toCell(); }
