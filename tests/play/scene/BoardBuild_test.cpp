// The board a play screen builds from its level file: the ceiling, the
// cells and kinds, what is dropped, sorting, the mode lists, the launcher
// queue, where the board sits on screen, and what it reports.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/PlatformBridge.h"
#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"

namespace {

// The keys come out in the map's own iteration order. Callers compare the result with literal
// lists, so those checks rely on the map visiting the cells of one row by rising column.
std::vector<CellKey> cellsOfKind(const BubbleMap& map, int kind) {
    std::vector<CellKey> out;
    for (const auto& [key, bubble] : map)
        if (bubble->kind == kind) out.push_back(key);
    return out;
}

// An empty cell gives -1, which lets a test assert absence the same way it asserts a kind. The
// lookup uses find, so asking about a cell never adds one.
int kindAt(const BubbleMap& map, int col, int row) {
    auto it = map.find({col, row});
    return it == map.end() ? -1 : it->second->kind;
}

// The level's own bubbles on the board node, in the order they were added.
std::vector<const Bubble*> levelBubbles(const GameScene& play) {
    // Ceiling bubbles are children of the same board node, so they are left out by kind. Children
    // that are no Bubble at all fail the cast and drop out too.
    std::vector<const Bubble*> out;
    for (const eng::RefPtr<eng::Node>& child : play.boardNode()->getChildren())
        if (auto* b = dynamic_cast<const Bubble*>(child.get()); b && b->kind != BubbleNum::Ceiling)
            out.push_back(b);
    // Sorting by arrival recovers the order in which the bubbles were added, however the node
    // arranges its children.
    std::sort(out.begin(), out.end(), [](const Bubble* a, const Bubble* b) {
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return out;
}

}  // namespace

using BoardBuildTest = SceneTest;

TEST_F(BoardBuildTest, ClassicBoardHangsFromThirteenCeilingCells) {
    GameScene& play = start(20);
    const BoardState& board = play.board();
    std::vector<CellKey> ceiling = cellsOfKind(board.map, BubbleNum::Ceiling);
    ASSERT_EQ(ceiling.size(), 13u);
    // The ceiling fills row -1 from column -1 to column 11: i = 0 expects (-1, -1) and i = 12
    // expects (11, -1).
    for (int i = 0; i < 13; ++i) EXPECT_EQ(ceiling[size_t(i)], (CellKey{i - 1, -1}));
    // Before any shot, both lists hold one entry for each ceiling cell. On the wheel board the
    // single hub takes that place.
    EXPECT_EQ(board.anchors.size(), 13u);
    EXPECT_EQ(board.reached.size(), 13u);
    for (const auto& b : board.anchors) EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(board.roofStars.size(), 11u);
    EXPECT_EQ(play.boardNode()->getName(), "m_bubble_parent");
    EXPECT_EQ(play.boardNode()->getLocalZOrder(), 2);
}

TEST_F(BoardBuildTest, CellsAndKindsComeFromTheFileAndARowAboveTheCeilingIsDropped) {
    const BoardState& board = start(20).board();
    EXPECT_EQ(kindAt(board.map, 0, 0), BubbleNum::Blue);
    EXPECT_EQ(kindAt(board.map, 2, 1), BubbleNum::Green);
    EXPECT_EQ(kindAt(board.map, 4, 3), BubbleNum::Red);
    EXPECT_EQ(kindAt(board.map, 5, 2), BubbleNum::ThreeEye);
    EXPECT_EQ(kindAt(board.map, 6, 1), BubbleNum::Gear);
    // Row -2 lies above the ceiling's row -1. The expected -1 is kindAt's answer for an empty
    // cell, not a kind.
    EXPECT_EQ(kindAt(board.map, 3, -2), -1);
    // Each bubble's own cell is its key.
    for (const auto& [key, bubble] : board.map) EXPECT_EQ(CellKey::of(bubble->get_m_pos()), key);
    // Special kinds are held in lists of their own besides the map, and the entry's own cell must
    // agree with the place found above.
    ASSERT_EQ(board.threeEyes.size(), 1u);
    EXPECT_EQ(CellKey::of(board.threeEyes[0]->get_m_pos()), (CellKey{5, 2}));
    ASSERT_EQ(board.gears.size(), 1u);
    EXPECT_EQ(CellKey::of(board.gears[0]->get_m_pos()), (CellKey{6, 1}));
}

TEST_F(BoardBuildTest, BubblesAreAddedByRowAndARepeatedCellKeepsTheFirst) {
    GameScene& play = start(20);
    std::vector<const Bubble*> added = levelBubbles(play);
    // Seven file balls; the one above the ceiling is not built.
    ASSERT_EQ(added.size(), 7u);
    // Equal rows are allowed, because only the row decides the order checked here; two neighbours
    // may share a row.
    for (size_t i = 1; i < added.size(); ++i) EXPECT_LE(added[i - 1]->get_m_pos().y, added[i]->get_m_pos().y);
    // (1, 0) is given twice: green first, then red, which stays on the board
    // node without a cell.
    EXPECT_EQ(kindAt(play.board().map, 1, 0), BubbleNum::Green);
    // The seven built balls are three in row 0, two in row 1 and one each in rows 2 and 3. Row 0
    // is added first, with green before red at (1, 0), so index 2 is the red one.
    const Bubble* second = added[2];
    EXPECT_EQ(second->kind, BubbleNum::Red);
    EXPECT_EQ(CellKey::of(second->get_m_pos()), (CellKey{1, 0}));
    // The red bubble reports cell (1, 0) although the map gives that cell to the green one. A
    // bubble's own position therefore doesn't prove that the map holds it.
    EXPECT_NE(play.board().map.at({1, 0}).get(), second);
}

TEST_F(BoardBuildTest, WheelKeepsRowsAboveTheHubAndHasNoCeilingOrRoofStars) {
    GameScene& play = start(34);
    const BoardState& board = play.board();
    EXPECT_TRUE(cellsOfKind(board.map, BubbleNum::Ceiling).empty());
    EXPECT_TRUE(board.roofStars.empty());
    EXPECT_EQ(kindAt(board.map, 0, 0), BubbleNum::WheelHub);
    // Level 20 drops its ball at row -2, but a wheel has no ceiling for a ball to be above, so the
    // same row is kept here.
    EXPECT_EQ(kindAt(board.map, 0, -2), BubbleNum::Blue);
    ASSERT_EQ(board.anchors.size(), 1u);
    EXPECT_EQ(board.anchors[0]->kind, BubbleNum::WheelHub);
    EXPECT_EQ(board.reached.size(), 1u);
    EXPECT_EQ(board.hubRow, 0);
    EXPECT_EQ(board.threeEyes.size(), 1u);
    // The hub sits on the board node's origin: offsets 5 and 4 taken off.
    float cell = play.cell();
    EXPECT_FLOAT_EQ(play.boardNode()->getPositionX(), cell / 2.f + 5.f * cell);
    EXPECT_FLOAT_EQ(play.boardNode()->getPositionY(), play.boardTopLine() - 2.f * cell);
    for (const auto& b : play.launcher().queue) EXPECT_TRUE(b->bounceTop);
}

TEST_F(BoardBuildTest, HitModeTurnsAnimalCellsIntoBossAnchors) {
    const BoardState& board = start(40).board();
    EXPECT_EQ(cellsOfKind(board.map, BubbleNum::BossPart), (std::vector<CellKey>{{4, 0}, {5, 0}}));
    EXPECT_TRUE(cellsOfKind(board.map, BubbleNum::AnimalPart).empty());
    // The two boss cells join the thirteen ceiling cells as anchors, fifteen in all.
    EXPECT_EQ(board.anchors.size(), 13u + 2u);
}

TEST_F(BoardBuildTest, LauncherQueueDrawsEachShotWithOneRedrawAgainstRepeats) {
    GameScene& play = start(1);
    // Level 1 keeps its file colours, so the queue's draws follow the reseed.
    srand48(kSeed);
    std::vector<int> expected;
    int previous = -1;
    for (int i = 0; i < 10; ++i) {
        int c = int(lrand48() % 3);
        // A repeat gets a single redraw, which may give the same colour again. Two equal
        // neighbours stay possible, with a chance of about 1/3 x 1/3 = 1/9 for each shot after the
        // first.
        if (c == previous) c = int(lrand48() % 3);
        expected.push_back(previous = c);
    }
    std::vector<int> kinds;
    for (const auto& b : play.launcher().queue) kinds.push_back(b->kind);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(play.launcher().shotCount, 10);
}

TEST_F(BoardBuildTest, LauncherBubblesWaitHiddenInTheirSlots) {
    GameScene& play = start(1);
    const auto& queue = play.launcher().queue;
    ASSERT_GE(queue.size(), 3u);
    EXPECT_EQ(queue[0]->getParent(), &play);
    EXPECT_EQ(queue[1]->getParent(), &play);
    // Without a potion just two bubbles are on the scene. The third already exists in the queue
    // but has no parent yet.
    EXPECT_EQ(queue[2]->getParent(), nullptr);
    EXPECT_FALSE(queue[0]->isVisible());
    EXPECT_FALSE(queue[1]->isVisible());
    eng::Vec2 launcher = play.launcherPoint();
    EXPECT_FLOAT_EQ(launcher.x, 360.f);
    // On the 1280-high screen this is y = 420.
    EXPECT_FLOAT_EQ(launcher.y, 0.328125f * 1280.f);
    EXPECT_EQ(queue[0]->getPosition(), launcher);
    EXPECT_EQ(queue[1]->getPosition(), play.slotPosition(3));
    // The waiting bubble shrinks relative to its own baseScale, so 0.6 is a factor and not the
    // final scale.
    EXPECT_FLOAT_EQ(queue[1]->getScaleX(), 0.6f * queue[1]->baseScale);
}

TEST_F(BoardBuildTest, QueuedColoursGoneFromTheBoardAreRecolouredInTurn) {
    GameScene& play = start(11);
    // Present colours in board order: red at column 0, then blue.
    EXPECT_EQ(play.launcher().presentColours, (std::vector<int>{BubbleNum::Red, BubbleNum::Blue}));
    srand48(kSeed);
    std::vector<int> expected;
    int previous = -1;
    size_t cursor = 0;
    for (int i = 0; i < 12; ++i) {
        int c = int(lrand48() % 3);
        if (c == previous) c = int(lrand48() % 3);
        // The repeat check remembers the drawn colour, not the replacement. A draw of green then
        // red isn't a repeat, yet it can leave two reds side by side once the green is recoloured.
        previous = c;
        if (c == BubbleNum::Green) {
            // The cursor moves only when a colour is replaced, so successive greens become red,
            // blue, red and so on, whatever is drawn between them.
            c = cursor % 2 == 0 ? BubbleNum::Red : BubbleNum::Blue;
            ++cursor;
        }
        expected.push_back(c);
    }
    // With fewer than two greens the list would never reach blue as a replacement, and the
    // alternation would go untested.
    ASSERT_GT(cursor, 1u) << "the seed should draw green more than once";
    std::vector<int> kinds;
    for (const auto& b : play.launcher().queue) kinds.push_back(b->kind);
    EXPECT_EQ(kinds, expected);
}

// Both stagger parities put their plain rows at half a cell from the left
// edge and their shifted rows at a whole cell, before and after scrolling.
struct ParityCase {
    int level;
    int stagger;
    int plainRow;
    int shiftedRow;
};

class BoardParityTest : public SceneTest, public ::testing::WithParamInterface<ParityCase> {};

TEST_P(BoardParityTest, BothParitiesShowTheSameColumns) {
    const ParityCase& c = GetParam();
    GameScene& play = start(c.level);
    // The row numbers in the case fit just one stagger, so a level with the other parity must stop
    // the test here.
    ASSERT_EQ(BubbleDataCenter::getInstance()->getbubbleposPY(), c.stagger);
    const float cell = play.cell();
    // World coordinates include the board node's own offset, so the check covers what is seen on
    // screen. Column 0 of the row must hold a bubble, since at() throws on a missing key.
    auto screenX = [&](int row) {
        const Bubble& b = *play.board().map.at({0, row});
        return b.getParent()->convertToWorldSpace(b.getPosition()).x;
    };
    EXPECT_FLOAT_EQ(screenX(c.plainRow), cell / 2.f);
    EXPECT_FLOAT_EQ(screenX(c.shiftedRow), cell);
    frames(30);
    EXPECT_FLOAT_EQ(screenX(c.plainRow), cell / 2.f);
    EXPECT_FLOAT_EQ(screenX(c.shiftedRow), cell);
}

// With stagger 1, row 0 is plain and row 1 shifted; with stagger 0 they swap. The stagger also
// names each case, so it has to differ between them.
INSTANTIATE_TEST_SUITE_P(Stagger, BoardParityTest,
                         ::testing::Values(ParityCase{1, 1, 0, 1}, ParityCase{41, 0, 1, 0}),
                         [](const auto& info) { return "Stagger" + std::to_string(info.param.stagger); });

TEST_F(BoardBuildTest, TallBoardScrollsUpToShowItsLowestRow) {
    GameScene& play = start(42);
    const float cell = play.cell();
    // Rows are 7 px closer than a full cell, and rows 0 to 12 make thirteen of them. The room left
    // is 91 px - 5.5 cells, which is negative for cells wider than about 16.6 px.
    const float room = 7.5f * cell - (cell - 7.f) * 13.f;
    ASSERT_LT(room, 0.f);
    frames(40);
    EXPECT_EQ(play.board().lowestRow, 12);
    // Since room is negative, subtracting it lifts the node above the top line by exactly the
    // missing height.
    EXPECT_FLOAT_EQ(play.boardNode()->getPositionY(), play.boardTopLine() - room);
}

TEST_F(BoardBuildTest, ShortBoardStaysAtTheTopLine) {
    GameScene& play = start(1);
    frames(40);
    EXPECT_EQ(play.board().lowestRow, 1);
    // Two rows leave 7.5 cells - 2 x (cell - 7 px) of room, which is positive, so no lift is
    // needed.
    EXPECT_FLOAT_EQ(play.boardNode()->getPositionY(), play.boardTopLine());
}

TEST_F(BoardBuildTest, MissingLevelFileStillBuildsCeilingAndQueue) {
    GameScene& play = start(999);
    // Thirteen is the ceiling alone. The queue length then falls back to the default shot count.
    EXPECT_EQ(play.board().map.size(), 13u);
    EXPECT_EQ(play.launcher().queue.size(), size_t(NormalObj{}.shotCount));
}

TEST_F(BoardBuildTest, ThePotionAndTheBoostersTakenAlongAreReported) {
    const std::vector<std::string>& reports = platform::PlatformBridge::getInstance().analyticsReports();
    // The list may already hold reports, so the check starts from its present length and compares
    // only what start() adds.
    const size_t before = reports.size();
    start(1, 3, true, false, true);
    // The iterators are taken after start(), because growing the vector could invalidate earlier
    // ones. Potion 3 gives "item 3"; the first and third boosters give 11 and 13, and the unused
    // second one gives nothing.
    EXPECT_EQ(std::vector<std::string>(reports.begin() + std::ptrdiff_t(before), reports.end()),
              (std::vector<std::string>{"item 3", "item 11", "item 13"}));
}
