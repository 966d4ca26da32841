/*
 * Checks the cell key and the map from cells to bubbles built on it. A key is made by cutting a
 * position's fractions off, and keys sort by column and then row, which sets the order of a walk
 * over the board. The map is compared with a plain std::map after inserts, erases, a copy and a
 * move, since its lookups go through a separate table that has to keep up. BubbleMap.h is included
 * first, so it has to compile without help from the other headers.
 */
#include "src/play/board/BubbleMap.h"

#include <gtest/gtest.h>

#include <map>
#include <type_traits>
#include <vector>

#include "CellHelpers.h"
#include "src/play/board/Bubble.h"

namespace {

// The container must be declarable while Bubble is still incomplete.
static_assert(std::is_same_v<BubbleMap::key_type, CellKey>);
// The map holds counted references, so a bubble lives at least as long as its entry.
static_assert(std::is_same_v<BubbleMap::mapped_type, eng::RefPtr<Bubble>>);

TEST(CellKey, TruncatesTowardZero) {
    EXPECT_EQ(CellKey::of({2.9f, 7.99f}), (CellKey{2, 7}));
    // Rounding down would give (-2, -1), so negative positions tell the two apart.
    EXPECT_EQ(CellKey::of({-1.5f, -0.5f}), (CellKey{-1, 0}));
    EXPECT_EQ(CellKey::of({-3.f, -1.f}), (CellKey{-3, -1}));
    EXPECT_EQ((CellKey{4, -1}).toCell(), (eng::Vec2{4.f, -1.f}));
}

TEST(CellKey, WalksColumnFirstThenRow) {
    std::map<CellKey, int> board;
    // Inserted out of order on purpose; column -1 must still come first, and (1, -1) before (1,
    // 0).
    for (CellKey k :
         {CellKey{1, 0}, CellKey{0, 5}, CellKey{1, -1}, CellKey{-1, 3}, CellKey{0, -1}, CellKey{10, 0}}) {
        board.emplace(k, 0);
    }
    std::vector<CellKey> order;
    for (const auto& [key, value] : board) order.push_back(key);
    EXPECT_EQ(order, (std::vector<CellKey>{{-1, 3}, {0, -1}, {0, 5}, {1, -1}, {1, 0}, {10, 0}}));
}

// The flat lookup table must agree with the tree through growth in every
// direction, erasing, copying and moving.
TEST(BubbleMap, LookupsAgreeWithTheCellsHeldThroughGrowthEraseAndCopy) {
    BubbleMap board;
    std::map<CellKey, Bubble*> expected;
    // After (5, 3) the cells reach left and up, right, down, and further left and up, so the table
    // has to grow on each side. The last two fall inside the range already covered.
    const std::vector<CellKey> cells{{5, 3}, {-1, -1}, {11, 0}, {0, 40}, {-3, -9}, {6, 3}, {5, 2}};
    for (CellKey k : cells) {
        eng::RefPtr<Bubble> b = Bubble::create(BallObj(1, 0, k.col, k.row, 0));
        ASSERT_TRUE(board.emplace(k, b).second);
        expected[k] = b.get();
    }
    eng::RefPtr<Bubble> other = Bubble::create(BallObj(2, 0, 5, 3, 0));
    EXPECT_FALSE(board.emplace({5, 3}, other).second) << "an occupied cell keeps its bubble";
    EXPECT_EQ(board.erase(CellKey{11, 0}), 1u);
    // A second erase finds nothing and says so with 0.
    EXPECT_EQ(board.erase(CellKey{11, 0}), 0u);
    expected.erase({11, 0});
    // This erase goes through an iterator, the one above through a key; both must clear the lookup
    // entry.
    board.erase(board.find({-3, -9}));
    expected.erase({-3, -9});

    auto agrees = [&expected](const BubbleMap& m) {
        // The window is wider than the cells held, so empty cells beyond them are asked for too.
        for (int col = -6; col <= 14; ++col)
            for (int row = -12; row <= 45; ++row) {
                auto want = expected.find({col, row});
                auto got = m.find({col, row});
                if ((want == expected.end()) != (got == m.end())) return false;
                if (got != m.end() && (got->second.get() != want->second || got->first != want->first))
                    return false;
            }
        // An equal size rules out extra entries outside the window; five of the seven cells are
        // left.
        return m.size() == expected.size();
    };
    EXPECT_TRUE(agrees(board));
    BubbleMap copy = board;
    EXPECT_TRUE(agrees(copy));
    BubbleMap moved = std::move(copy);
    EXPECT_TRUE(agrees(moved));
    // The map that was moved from must be empty, and its lookup must not lead to cells it gave
    // away.
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.find({5, 3}), copy.end());
    EXPECT_THROW(board.at({100, 100}), std::out_of_range);
    board.clear();
    // Clearing has to reset the lookup table along with the entries, or this find would return a
    // stale one.
    EXPECT_EQ(board.find({5, 3}), board.end());
}

}  // namespace
