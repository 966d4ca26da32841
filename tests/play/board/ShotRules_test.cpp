// The shot rules asked with a grid and a board alone: nothing of the engine
// or the game state is set up here. The grid is 1100 wide (cells of 100, rows
// 93 apart) so that any width read from elsewhere would show in the results.
#include "src/play/board/ShotRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "CellHelpers.h"
#include "src/play/board/Bubble.h"

namespace {

constexpr float kWidth = 1100.f;
constexpr int kOddRowsShifted = 1;
constexpr int kEvenRowsShifted = 0;

// Only which cells are taken matters to the rules.
BubbleMap taken(const std::vector<CellKey>& cells) {
    BubbleMap map;
    for (CellKey key : cells) map.emplace(key, nullptr);
    return map;
}

struct TouchCase {
    int stagger;
    CellKey cell;
    eng::Vec2 boardPos;
    bool touches;
};

TEST(ShotRulesFromAGrid, ContactIsMeasuredFromTheGridsCellCentre) {
    const TouchCase cases[] = {
        {kOddRowsShifted, {2, 1}, {290.f, -96.f}, true},    // the reach exactly
        {kOddRowsShifted, {2, 1}, {290.5f, -96.f}, false},  // half a pixel beyond it
        {kOddRowsShifted, {2, 0}, {200.f, -43.f}, true},    // straight below, row 0
        {kEvenRowsShifted, {2, 1}, {150.f, -56.f}, true},   // the other stagger moves the cell left
        {kEvenRowsShifted, {2, 1}, {250.f, -96.f}, false},  // where the first stagger has it
    };
    for (const TouchCase& c : cases) {
        const BoardGrid grid(kWidth, c.stagger, false);
        EXPECT_EQ(shotrules::touches(grid, c.cell.toCell(), c.boardPos, 40.f), c.touches)
            << c.cell << " stagger " << c.stagger << " at " << c.boardPos.x << "," << c.boardPos.y;
    }
}

struct NeighbourCase {
    const char* what;
    bool wheel;
    CellKey hit;
    std::vector<CellKey> occupied;
    eng::Vec2 point;
    std::optional<CellKey> cell;
};

TEST(ShotRulesFromAGrid, TheFreeNeighbourNearestThePointIsChosen) {
    const std::vector<CellKey> allTaken{{5, 2}, {5, 1}, {4, 1}, {4, 2}, {4, 3}, {5, 3}, {6, 2}};
    const NeighbourCase cases[] = {
        {"the nearest free one", false, {5, 2}, {{5, 2}, {5, 1}, {4, 1}}, {440.f, -280.f}, CellKey{4, 3}},
        {"a taken one is passed over", false, {5, 2}, {{5, 2}, {4, 3}}, {440.f, -280.f}, CellKey{4, 2}},
        {"none free", false, {5, 2}, allTaken, {440.f, -280.f}, std::nullopt},
        // Left of the first column: the cells above and below are as near,
        // and the earlier one wins.
        {"clipped at the edge", false, {0, 2}, {{0, 2}}, {-150.f, -189.f}, CellKey{0, 1}},
        {"the wheel has no edge", true, {0, 2}, {{0, 2}}, {-150.f, -189.f}, CellKey{-1, 2}},
    };
    for (const NeighbourCase& c : cases) {
        const BoardGrid grid(kWidth, kOddRowsShifted, c.wheel);
        const std::optional<eng::Vec2> got =
            shotrules::nearestFreeNeighbour(taken(c.occupied), grid, c.hit.toCell(), c.point);
        ASSERT_EQ(got.has_value(), c.cell.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(CellKey::of(*got), *c.cell) << c.what;
        }
    }
}

TEST(ShotRulesFromAGrid, AShotPastTheTopRowIsTakenBackAlongItsPathToIt) {
    const BoardGrid grid(kWidth, kOddRowsShifted, false);
    // 40 px above the top row (y -3) flying (0.6, 0.8): 50 px back along the path.
    const eng::Vec2 back = shotrules::backToTopRow(grid, {500.f, 900.f}, {300.f, 37.f}, {0.6f, 0.8f});
    EXPECT_NEAR(back.x, 470.f, 1e-3f);
    EXPECT_NEAR(back.y, 860.f, 1e-3f);
}

TEST(ShotRulesFromAGrid, TheSurfaceStopsAtTheBubblesItMeets) {
    const BoardGrid grid(kWidth, kOddRowsShifted, false);
    // A full row 0 hides the cell above it from the open region below.
    std::vector<CellKey> row0;
    for (int col = 0; col < BoardGrid::kColumns; ++col) row0.push_back({col, 0});
    std::vector<CellKey> cells = row0;
    cells.push_back({3, -1});
    EXPECT_EQ(shotrules::surface(taken(cells), grid, 1), row0);

    // Open one cell of row 0 and the hidden one is reached through it.
    cells.erase(cells.begin() + 3);
    std::vector<CellKey> expected = cells;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shotrules::surface(taken(cells), grid, 1), expected);
}

}  // namespace
