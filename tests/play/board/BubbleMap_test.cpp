#include "src/play/board/BubbleMap.h"

#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <vector>

#include "CellHelpers.h"

namespace {

// The container must be declarable while Bubble is still incomplete.
static_assert(std::is_same_v<BubbleMap::key_type, CellKey>);
static_assert(std::is_same_v<BubbleMap::mapped_type, eng::RefPtr<Bubble>>);

TEST(CellKey, TruncatesTowardZero) {
    EXPECT_EQ(CellKey::of({2.9f, 7.99f}), (CellKey{2, 7}));
    EXPECT_EQ(CellKey::of({-1.5f, -0.5f}), (CellKey{-1, 0}));
    EXPECT_EQ(CellKey::of({-3.f, -1.f}), (CellKey{-3, -1}));
    EXPECT_EQ((CellKey{4, -1}).toCell(), (eng::Vec2{4.f, -1.f}));
}

TEST(CellKey, WalksColumnFirstThenRow) {
    std::map<CellKey, int> board;
    for (CellKey k :
         {CellKey{1, 0}, CellKey{0, 5}, CellKey{1, -1}, CellKey{-1, 3}, CellKey{0, -1}, CellKey{10, 0}}) {
        board.emplace(k, 0);
    }
    std::vector<CellKey> order;
    for (const auto& [key, value] : board) order.push_back(key);
    EXPECT_EQ(order, (std::vector<CellKey>{{-1, 3}, {0, -1}, {0, 5}, {1, -1}, {1, 0}, {10, 0}}));
}

}  // namespace
