/*
 * Checks the board's static maths: cell positions and neighbour lists, row visibility, rotation
 * and angle reduction, Bezier moves, the pot an x position falls into, and the numeric bubble
 * kinds. The grid tests put two level flags into the shared BubbleDataCenter and then call
 * functions that take little more than a cell, so the flags must be set before each call. The
 * other tests pass their inputs as arguments, largely through parameter tables with rows on both
 * sides of a limit. Cell lists are compared through keysOf(), which keeps their order.
 */
#include "src/play/board/CCCalculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "CellHelpers.h"
#include "engine/scene/Node.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/BubbleSaveManage.h"
#include "src/play/board/BubbleNum.h"
#include "support/EngineFixture.h"

namespace {

using Keys = std::vector<CellKey>;

// The 720 pixel design width split into eleven columns, about 65.45 pixels each.
constexpr float kCell = 720.f / 11.f;

// The tolerance is absolute. Floats between 512 and 1024 lie about 0.00006 apart, so positions of
// that size have room for little more than one rounding step.
void expectNear(eng::Vec2 got, eng::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

// The grid functions read the level's flags from the game state and the
// width from the Director; the store stays closed, so nothing is saved.
class PlayGrid : public ogtest::EngineTest {
protected:
    void SetUp() override { BubbleDataCenter::createInstance(); }
    // Both singletons go before the engine's own teardown, so flags set by one test do not reach
    // the next.
    void TearDown() override {
        BubbleDataCenter::deleteInstance();
        BubbleSaveManage::deleteInstance();
        EngineTest::TearDown();
    }
    // A bubbleposPY of 1 shifts row 1 half a cell to the right and 0 shifts it half a cell to the
    // left. Mode 2 lifts the column limits that mode 0 applies.
    static void level(int bubbleposPY, int mode) {
        BubbleDataCenter::getInstance()->setbubbleposPY(bubbleposPY);
        BubbleDataCenter::getInstance()->setMode(mode);
    }
};

TEST_F(PlayGrid, ClassicBoardFollowsTheStaggerFlag) {
    level(1, 0);
    expectNear(CCCalculate::Enter_pos_Back_pos(at(0, 1)), {kCell / 2.f, -3.f - (kCell - 7.f)});
    EXPECT_FALSE(CCCalculate::Check_is_outWorld(at(10, 0)));
    // Row 1 is shifted right, so column 10 would sit at 10 * 65.45 + 32.73 = 687.27. On a board
    // that itself starts half a cell in, its centre would lie on 720, the right edge.
    EXPECT_TRUE(CCCalculate::Check_is_outWorld(at(10, 1)));
    // Of the six neighbours, (10, -1), (10, 1) and (11, 0) are outside and dropped. A negative row
    // alone does not exclude a cell, as (9, -1) shows.
    EXPECT_EQ(keysOf(CCCalculate::GetRoundPosVt(at(10, 0))), (Keys{{9, -1}, {9, 0}, {9, 1}}));
    EXPECT_EQ(keysOf(CCCalculate::GetRoundPosSideVt(at(10, 0))), (Keys{{9, -1}}));
    // This list is not clipped to the board, so even an edge cell gets all six.
    EXPECT_EQ(CCCalculate::GetRoundPosALLVt(at(10, 0)).size(), 6u);

    level(0, 0);
    expectNear(CCCalculate::Enter_pos_Back_pos(at(0, 1)), {-kCell / 2.f, -3.f - (kCell - 7.f)});
    // With the flag at 0 the short row is row 0, so the cell that was inside above is now outside.
    EXPECT_TRUE(CCCalculate::Check_is_outWorld(at(10, 0)));
}

TEST_F(PlayGrid, WheelModeDropsTheColumnBounds) {
    level(1, 2);
    EXPECT_FALSE(CCCalculate::Check_is_outWorld(at(-3, -2)));
    // The same cell as in the classic test, now with the three neighbours that were clipped there.
    EXPECT_EQ(keysOf(CCCalculate::GetRoundPosVt(at(10, 0))),
              (Keys{{10, -1}, {9, -1}, {9, 0}, {9, 1}, {10, 1}, {11, 0}}));
    EXPECT_EQ(keysOf(CCCalculate::GetRoundPosSideVt(at(0, 1))),
              (Keys{{1, 0}, {0, 0}, {-1, 1}, {0, 2}, {1, 2}, {1, 1}}));
    EXPECT_TRUE(CCCalculate::Check_is_round(at(0, 1), at(-1, 1)));
}

TEST_F(PlayGrid, RingsAndWidthComeFromTheRunningView) {
    level(1, 0);
    // Ring n around a hexagonal cell has 6n cells. Full counts at column 0 show that the rings run
    // past the left edge unclipped.
    EXPECT_EQ(CCCalculate::GetRoundPosSecondVt(at(0, 0)).size(), 12u);
    EXPECT_EQ(CCCalculate::GetRoundPosThirdVt(at(0, 0)).size(), 18u);
    eng::Director::getInstance().setDesignResolution({1100.f, 1280.f});
    // 1100 / 11 = 100. The width is read at the time of the call; a cell size kept from earlier
    // would still be 65.45.
    EXPECT_FLOAT_EQ(CCCalculate::currentGrid().cell(), 100.f);
    expectNear(CCCalculate::Enter_pos_Back_pos(at(2, 0)), {200.f, -3.f});
}

TEST_F(PlayGrid, PositionWithThisAddsTheNodePosition) {
    level(1, 0);
    eng::RefPtr<eng::Node> board = eng::Node::create();
    board->setPosition(kCell / 2.f, 1100.f);
    eng::Vec2 plain = CCCalculate::Enter_pos_Back_pos(at(3, 2));
    expectNear(CCCalculate::Enter_pos_Back_pos_with_this(at(3, 2), board.get()),
               plain + board->getPosition());
    // A null node counts as no offset.
    expectNear(CCCalculate::Enter_pos_Back_pos_with_this(at(3, 2), nullptr), plain);
}

// The row counts include the lowest row itself. With lowest 10, seven rows are 4 to 10, so row 3
// is the first one the bubble check rejects.
struct SeeCase {
    int row;
    int lowest;
    bool bubble;    // 7 rows
    bool threeEye;  // 8 rows
    bool any;       // 9 rows
};

class Visibility : public ::testing::TestWithParam<SeeCase> {};

TEST_P(Visibility, RowsAboveTheLowest) {
    const SeeCase& c = GetParam();
    eng::Vec2 cell = at(5, c.row);
    EXPECT_EQ(CCCalculate::Check_is_can_see_bubble(cell, c.lowest), c.bubble);
    EXPECT_EQ(CCCalculate::Check_threeeye_can_see(cell, c.lowest), c.threeEye);
    EXPECT_EQ(CCCalculate::Check_is_can_see(cell, c.lowest), c.any);
}

// Only the distance upwards is limited: row 12 lies below the lowest row 10 and still counts as
// visible. Row -7 against 0 is the same distance as row 3 against 10.
INSTANTIATE_TEST_SUITE_P(
    Rows, Visibility,
    ::testing::Values(SeeCase{3, 10, false, true, true}, SeeCase{4, 10, true, true, true},
                      SeeCase{2, 10, false, false, true}, SeeCase{1, 10, false, false, false},
                      SeeCase{-1, 0, true, true, true}, SeeCase{-7, 0, false, true, true},
                      SeeCase{12, 10, true, true, true}));

struct AngleCase {
    float degrees;
    eng::Vec2 forward;  // (1, 0) turned by GetPosFromAngle
    eng::Vec2 back;     // (1, 0) turned by GetPosFromBackAngle
};

class Rotation : public ::testing::TestWithParam<AngleCase> {};

TEST_P(Rotation, CounterClockwiseAndBack) {
    const AngleCase& c = GetParam();
    expectNear(CCCalculate::GetPosFromAngle({1.f, 0.f}, c.degrees), c.forward);
    expectNear(CCCalculate::GetPosFromBackAngle({1.f, 0.f}, c.degrees), c.back);
    // A vector that is not of unit length, so a turn that changed the length would show as well.
    eng::Vec2 v{3.f, -7.f};
    expectNear(CCCalculate::GetPosFromBackAngle(CCCalculate::GetPosFromAngle(v, c.degrees), c.degrees), v);
}

// Angles beyond a full turn and negative ones go in unreduced; 450 has to act like 90.
INSTANTIATE_TEST_SUITE_P(
    Angles, Rotation,
    ::testing::Values(AngleCase{0.f, {1.f, 0.f}, {1.f, 0.f}}, AngleCase{90.f, {0.f, 1.f}, {0.f, -1.f}},
                      AngleCase{180.f, {-1.f, 0.f}, {-1.f, 0.f}}, AngleCase{360.f, {1.f, 0.f}, {1.f, 0.f}},
                      AngleCase{450.f, {0.f, 1.f}, {0.f, -1.f}}, AngleCase{720.f, {1.f, 0.f}, {1.f, 0.f}},
                      AngleCase{-90.f, {0.f, -1.f}, {0.f, 1.f}},
                      AngleCase{30.f, {0.8660254f, 0.5f}, {0.8660254f, -0.5f}}));

// A plain test can share the name with the fixture above because the parameterized suite is
// registered as Angles/Rotation.
TEST(Rotation, MatchesTheBoardNodeTurn) {
    // A node's positive rotation turns clockwise: the back turn maps board
    // offsets to the screen and the forward turn maps them back.
    eng::RefPtr<eng::Node> board = eng::Node::create();
    for (float r : {25.f, 130.f, 300.f, 600.f}) {
        board->setRotation(r);
        eng::Vec2 local{40.f, 15.f};
        eng::Vec2 screen = board->nodeToParentTransform().applyVector(local);
        expectNear(CCCalculate::GetPosFromBackAngle(local, r), screen);
        expectNear(CCCalculate::GetPosFromAngle(screen, r), local);
    }
}

struct ReduceCase {
    float in;
    float out;
};

class KeepIn360 : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(KeepIn360, StepsDownWhileAbove360) {
    EXPECT_FLOAT_EQ(CCCalculate::keep_in_360(GetParam().in), GetParam().out);
}

// 360 itself is kept, so 720 ends at 360 and not at 0, while 1000 becomes 1000 - 720 = 280.
// Negative angles are not raised.
INSTANTIATE_TEST_SUITE_P(Angles, KeepIn360,
                         ::testing::Values(ReduceCase{0.f, 0.f}, ReduceCase{359.5f, 359.5f},
                                           ReduceCase{360.f, 360.f}, ReduceCase{360.5f, 0.5f},
                                           ReduceCase{720.f, 360.f}, ReduceCase{1000.f, 280.f},
                                           ReduceCase{-30.f, -30.f}, ReduceCase{-800.f, -800.f}));

// Near 1e30 a float does not change when 360 is subtracted, so plain repeated subtraction would
// never end. Only the range of the result is checked. Infinity has no remainder and gives NaN.
TEST(KeepIn360, HugeAnglesEndAtOnce) {
    float r = CCCalculate::keep_in_360(1e30f);
    EXPECT_GT(r, 0.f);
    EXPECT_LE(r, 360.f);
    EXPECT_TRUE(std::isnan(CCCalculate::keep_in_360(std::numeric_limits<float>::infinity())));
}

struct TurnCase {
    float in;
    float toZ;
    float toZF;
};

class TurnTo : public ::testing::TestWithParam<TurnCase> {};

// turnToZ adds 360 once to a negative angle, turnToZF subtracts 360 once above 180. So 540 stays
// 540 in the first and becomes 180 in the second.
TEST_P(TurnTo, OneStepOf360) {
    EXPECT_FLOAT_EQ(CCCalculate::turnToZ(GetParam().in), GetParam().toZ);
    EXPECT_FLOAT_EQ(CCCalculate::turnToZF(GetParam().in), GetParam().toZF);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnTo,
                         ::testing::Values(TurnCase{-90.f, 270.f, -90.f}, TurnCase{0.f, 0.f, 0.f},
                                           TurnCase{-360.f, 0.f, -360.f}, TurnCase{180.f, 180.f, 180.f},
                                           TurnCase{181.f, 181.f, -179.f}, TurnCase{270.f, 270.f, -90.f},
                                           TurnCase{540.f, 540.f, 180.f}));

TEST(GetBezier, SingleControlPointServesAsBoth) {
    eng::RefPtr<eng::Node> n = eng::Node::create();
    n->setPosition(10.f, 20.f);
    eng::Vec2 end{200.f, 20.f}, c1{100.f, 300.f};
    eng::RefPtr<eng::BezierTo> move = CCCalculate::GetBezier(0.8f, end, c1, {});
    EXPECT_FLOAT_EQ(move->getDuration(), 0.8f);
    move->startWithTarget(n.get());
    // The first step only starts the clock. The next 0.4 s of 0.8 s then give t = 0.5, which is
    // the point (101.25, 230).
    move->step(0.f);
    move->step(0.4f);
    expectNear(n->getPosition(), eng::cubicBezier({10.f, 20.f}, c1, c1, end, 0.5f));
    move->step(0.4f);
    EXPECT_TRUE(move->isDone());
    expectNear(n->getPosition(), end);
}

TEST(GetBezier, TwoControlPoints) {
    eng::RefPtr<eng::Node> n = eng::Node::create();
    eng::Vec2 end{0.f, 100.f}, c1{-50.f, 30.f}, c2{80.f, 60.f};
    eng::RefPtr<eng::BezierTo> move = CCCalculate::GetBezier(1.f, end, c1, c2);
    move->startWithTarget(n.get());
    move->step(0.f);
    move->step(0.25f);
    eng::Vec2 want = eng::cubicBezier({}, c1, c2, end, 0.25f);
    expectNear(n->getPosition(), want);
    // Guards the test itself: x is about -9.8 with c2 and about -28.1 if c1 served twice, so
    // ignoring c2 could not pass unnoticed.
    EXPECT_GT(std::abs(want.x - eng::cubicBezier({}, c1, c1, end, 0.25f).x), 1.f);
}

// Six bounds make five pots, each including its lower bound: 424.9 is still pot 2 and 425 is pot
// 3.
const std::vector<float> kPotBounds{0.f, 155.f, 293.f, 425.f, 562.f, 720.f};

struct PotCase {
    float x;
    int pot;
    int points;
};

class Pots : public ::testing::TestWithParam<PotCase> {};

TEST_P(Pots, UpperBoundsAreExclusive) {
    EXPECT_EQ(CCCalculate::Check_drop_which_pat(kPotBounds, GetParam().x), GetParam().pot);
    EXPECT_EQ(CCCalculate::Check_drop_which_pat_score(kPotBounds, GetParam().x), GetParam().points);
}

// An x outside the bounds, 720 included, falls back to pot 0 and its 100 points.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, Pots,
    ::testing::Values(PotCase{-20.f, 0, 100}, PotCase{0.f, 0, 100}, PotCase{154.f, 0, 100},
                      PotCase{154.99f, 0, 100}, PotCase{155.f, 1, 500}, PotCase{292.9f, 1, 500},
                      PotCase{293.f, 2, 1000}, PotCase{360.f, 2, 1000}, PotCase{424.9f, 2, 1000},
                      PotCase{425.f, 3, 500}, PotCase{561.9f, 3, 500}, PotCase{562.f, 4, 100},
                      PotCase{719.9f, 4, 100}, PotCase{720.f, 0, 100}, PotCase{900.f, 0, 100}));

TEST(Pots, NoBoundariesMeansTheFirstPot) {
    EXPECT_EQ(CCCalculate::Check_drop_which_pat({}, 300.f), 0);
    EXPECT_EQ(CCCalculate::Check_drop_which_pat_score({}, 300.f), 100);
}

// The three groups overlap but none contains another: Magic is a shot item but not an item, and
// Gear is big but not an item. The loop also covers codes without a name, such as 59, and values
// just outside the range.
TEST(KindPredicates, EveryCode) {
    using namespace BubbleNum;
    const std::set<int> big{Ceiling, BossPart, WheelHub, AnimalPart, Gear};
    const std::set<int> shotItems{Rainbow, Fire, Magic};
    const std::set<int> items{Lava,     Rainbow,   Fire,       Ceiling, BossPart,
                              WheelHub, Lightning, AnimalPart, Bomb,    AddThree};
    for (int k = -1; k <= 101; ++k) {
        EXPECT_EQ(CCCalculate::Check_is_big_ball(k), big.count(k) == 1) << k;
        EXPECT_EQ(CCCalculate::Check_is_shoot_item(k), shotItems.count(k) == 1) << k;
        EXPECT_EQ(CCCalculate::Check_is_item(k), items.count(k) == 1) << k;
    }
}

// Pins the number behind each name, so reordering or inserting a kind fails here. The numbering
// has gaps, for example at 59.
TEST(KindCodes, MatchTheLevelFiles) {
    using namespace BubbleNum;
    const int codes[] = {
        Blue,    Green,     Red,      Yellow,    Violet,     Lava,           Rainbow, Fire,  Magic,
        Ceiling, BossPart,  WheelHub, Lightning, AnimalPart, BlackHole,      Black,   Cloud, ThreeEye,
        Bomb,    RandomBat, AddThree, Zombie,    Gear,       RandomDiscolor, NoBubble};
    const int expected[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  49, 50, 51, 52,
                            53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 100};
    // With both end iterators given, lists of different length also compare unequal.
    EXPECT_TRUE(std::equal(std::begin(codes), std::end(codes), std::begin(expected), std::end(expected)));
}

}  // namespace
