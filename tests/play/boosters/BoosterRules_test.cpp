// The start boosters' choices on their own: which launcher bubbles become
// lava shots, which bubbles the spark rain strikes, which the butterfly may
// change, into what, and when it comes back.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/ButterflyChoice.h"
#include "src/play/items/LavaShots.h"
#include "src/play/items/SparkTargets.h"
#include "support/EngineFixture.h"

namespace {

class BoosterRulesTest : public ogtest::EngineTest {
protected:
    // Puts a bubble of `kind` at (col, row), in place of any there.
    Bubble& put(int col, int row, int kind) {
        eng::RefPtr<Bubble> b = Bubble::create(BallObj(kind, 0, col, row, 0));
        board.erase({col, row});
        board.emplace({col, row}, b);
        return *b;
    }
    // Fills rows first..last, every column, with `kind`.
    void rows(int first, int last, int kind) {
        for (int row = first; row <= last; ++row)
            for (int col = 0; col < 11; ++col) put(col, row, kind);
    }
    // Draws that come back in the given order, then 0.
    SparkDraw draws(std::deque<long> values) {
        auto queue = std::make_shared<std::deque<long>>(std::move(values));
        return [queue] {
            if (queue->empty()) return 0L;
            const long v = queue->front();
            queue->pop_front();
            return v;
        };
    }
    static std::vector<int> rowsOf(const std::vector<eng::RefPtr<Bubble>>& bubbles) {
        std::vector<int> out;
        for (const auto& b : bubbles) out.push_back(int(b->get_m_pos().y));
        return out;
    }
    BubbleMap board;
};

}  // namespace

TEST(LavaShotsTest, EveryTenthLauncherBubbleFromTheFrontOrOneLaterBehindAnItem) {
    EXPECT_EQ(lavaShotIndices(25, false), (std::vector<size_t>{0, 10, 20}));
    EXPECT_EQ(lavaShotIndices(25, true), (std::vector<size_t>{1, 11, 21}));
    EXPECT_EQ(lavaShotIndices(1, true), (std::vector<size_t>{}));
    EXPECT_EQ(lavaShotIndices(0, false), (std::vector<size_t>{}));
}

TEST_F(BoosterRulesTest, SparkRainTakesOneTargetPerBandOfTwentyTwoRowsBelowTheFirst) {
    struct Case {
        int deepest;  // rows below the first target row (row 6)
        std::vector<int> targetRows;
    } cases[] = {
        {0, {6}},          {22, {6}},  // exactly a band below: no second target
        {23, {6, 27}},                 // the second search starts 21 rows lower
        {40, {6, 27}},                 // the example of two cycles
        {45, {6, 27, 48}},
    };
    for (const Case& c : cases) {
        board.clear();
        rows(0, 6 + c.deepest, BubbleNum::Blue);
        EXPECT_EQ(rowsOf(chooseSparkTargets(board, false, draws({}))), c.targetRows) << c.deepest;
    }
}

TEST_F(BoosterRulesTest, SparkRainSearchesUpwardToTheFirstRowItMayStrike) {
    rows(0, 2, BubbleNum::Red);
    rows(3, 6, BubbleNum::Black);
    put(4, 2, BubbleNum::Bomb);
    const auto targets = chooseSparkTargets(board, false, draws({3}));
    ASSERT_EQ(targets.size(), 1u);
    // Row 2 without its bomb: the draw 3 takes the fourth of its ten red bubbles.
    EXPECT_EQ(targets[0]->get_m_pos(), (eng::Vec2{3.f, 2.f}));
}

TEST_F(BoosterRulesTest, SparkRainWithBlackRowsBelowEndsWithOneTarget) {
    // Every search from further down comes back to row 6: it must not go on.
    rows(0, 6, BubbleNum::Green);
    rows(7, 60, BubbleNum::Black);
    EXPECT_EQ(rowsOf(chooseSparkTargets(board, false, draws({}))), (std::vector<int>{6}));
}

TEST_F(BoosterRulesTest, SparkRainWithNothingToStrikeStopsAtRowZero) {
    rows(-1, -1, BubbleNum::Ceiling);
    rows(0, 30, BubbleNum::Black);
    EXPECT_TRUE(chooseSparkTargets(board, false, draws({})).empty());
    board.clear();
    EXPECT_TRUE(chooseSparkTargets(board, false, draws({})).empty());
    EXPECT_TRUE(chooseSparkTargets(board, true, draws({})).empty());
}

TEST_F(BoosterRulesTest, SparkRainOnTheWheelTakesTheFirstEligibleDrawOrElseEveryEligibleBubble) {
    put(0, 0, BubbleNum::WheelHub);
    put(1, 0, BubbleNum::Black);
    put(2, 0, BubbleNum::Yellow);
    put(3, 0, BubbleNum::ThreeEye);
    const auto drawn = chooseSparkTargets(board, true, draws({0, 1, 6}));  // hub, black, then 6 % 4 = 2
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->kind, BubbleNum::Yellow);
    std::deque<long> misses(SparkRules::kWheelPicks, 1);  // always the black bubble
    const auto all = chooseSparkTargets(board, true, draws(misses));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->kind, BubbleNum::Yellow);
    EXPECT_EQ(all[1]->kind, BubbleNum::ThreeEye);
}

TEST_F(BoosterRulesTest, ButterflyLooksAtTheLowestFiveRowsAndTheKindsItMayChange) {
    rows(-1, -1, BubbleNum::Ceiling);
    rows(0, 9, BubbleNum::Blue);
    put(0, 5, BubbleNum::BlackHole);
    put(1, 5, BubbleNum::Black);
    put(2, 6, BubbleNum::Bomb);
    put(3, 7, BubbleNum::ThreeEye);
    Bubble& carried = put(4, 8, BubbleNum::Green);
    Bubble& dying = put(5, 9, BubbleNum::Yellow);
    dying.lives = 0;
    ASSERT_EQ(butterflyLowestRow(board), 9);
    const auto candidates = butterflyCandidates(board, 9, [&](const Bubble& b) { return &b == &carried; });
    int blackHoles = 0;
    for (const auto& b : candidates) {
        const CellKey key = CellKey::of(b->get_m_pos());
        EXPECT_GE(key.row, 5);
        EXPECT_NE(b.get(), &carried);
        EXPECT_NE(b.get(), &dying);
        EXPECT_TRUE(b->kind <= BubbleNum::Violet || b->kind == BubbleNum::BlackHole ||
                    b->kind == BubbleNum::ThreeEye)
            << b->kind;
        blackHoles += b->kind == BubbleNum::BlackHole;
    }
    // Rows 5..9 of eleven, less the black, the bomb, the carried and the dying bubble;
    // with the reference row 0 (the wheel's) every row counts and bats are not asked.
    EXPECT_EQ(candidates.size(), 5u * 11u - 4u);
    EXPECT_EQ(blackHoles, 1);
    EXPECT_EQ(butterflyCandidates(board, 0, nullptr).size(), board.size() - 11u - 3u);
}

TEST(ButterflyChoiceTest, ADrawMakesABombLightningOrAddThreeAndOnTheWheelNoLightning) {
    struct Case {
        long draw;
        bool wheel;
        int kind;
    } cases[] = {
        {0, false, BubbleNum::AddThree},  {1, false, BubbleNum::Bomb},    {2, false, BubbleNum::Lightning},
        {5, false, BubbleNum::Lightning}, {0, true, BubbleNum::AddThree}, {7, true, BubbleNum::Bomb},
    };
    for (const Case& c : cases) EXPECT_EQ(butterflyKind(c.draw, c.wheel), c.kind) << c.draw << c.wheel;
}

TEST(ButterflyChoiceTest, ItReturnsOnceTheLowestRowHasMovedUpSixteenRows) {
    struct Case {
        int reference;
        int lowest;
        bool returns;
    } cases[] = {
        {30, 15, false}, {30, 14, true}, {30, 0, true}, {16, 0, true}, {15, 0, false}, {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(butterflyReturns(c.reference, c.lowest), c.returns) << c.reference << " " << c.lowest;
}
