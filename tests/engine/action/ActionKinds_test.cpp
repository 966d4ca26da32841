/*
 * Runs the concrete actions on the fixture's node and compares its state after a counted number of
 * frames. A frame is 1/40 s and the first one only shows the start state, so an action of 1 s is
 * halfway after 21 frames and done after 41. Many cases run several actions on one node, which
 * works only if an action adds its own change instead of writing back a remembered state. The last
 * cases check what reverse and clone give.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"

namespace {

using namespace eng;
using ogtest::ActionTest;

// After 21 frames the first move is at 20/40 of 100 and the 0.5 s move has just ended, so both
// read 50.
TEST_F(ActionTest, MoveByStepsComposeWithOtherMoves) {
    node->runAction(MoveBy::create(1.f, {100.f, 0.f}));
    node->runAction(MoveBy::create(0.5f, {0.f, 50.f}));
    frames(21);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.f);
    frames(20);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.f);
}

// Even a move to a fixed point must leave the other mover's offset alone. After 11 frames 0.25 s
// have passed: x is 25 and the upward half of the shake is complete at 8.
TEST_F(ActionTest, MoveToKeepsAShakeRunningBesideIt) {
    node->runAction(MoveTo::create(1.f, {100.f, 0.f}));
    node->runAction(Sequence::create(MoveBy::create(0.25f, {0.f, 8.f}), MoveBy::create(0.25f, {0.f, -8.f})));
    frames(11);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 8.f);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-4f);
}

TEST_F(ActionTest, CodeMovingTheNodeDuringAMoveByIsKept) {
    node->runAction(MoveBy::create(1.f, {40.f, 0.f}));
    frames(21);
    // A move that recomputed the position from its starting point would wipe out this 300 on the
    // next frame.
    node->setPositionY(300.f);
    frames(20);
    EXPECT_EQ(node->getPosition(), Vec2(40.f, 300.f));
}

// Scales add up their changes and do not multiply: x is 1 + (2 - 1) + (3 - 1) = 4, not 6, and y is
// 1 + 1 + 0 = 2.
TEST_F(ActionTest, RotateByAndScaleByCompose) {
    node->runAction(RotateBy::create(1.f, 90.f));
    node->runAction(RotateBy::create(1.f, -30.f));
    node->runAction(ScaleBy::create(1.f, 2.f));
    node->runAction(ScaleBy::create(1.f, 3.f, 1.f));
    frames(41);
    EXPECT_FLOAT_EQ(node->getRotation(), 60.f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 4.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.f);
}

struct RotateCase {
    float from, to;
    float end;  // where the node ends (same look as `to`)
    // Rotation on frame 21, halfway through; it tells the two directions apart where the end alone
    // might not.
    float middle;
};

class RotateToWay : public ActionTest, public ::testing::WithParamInterface<RotateCase> {};

// The turn is brought within half a circle: from -100 to 100 is 200 degrees, so it goes -160
// instead, through -180 to -260. Whole circles in the start are dropped, so 720 to 90 runs from 0,
// while 350 stays as it is and ends at 370.
TEST_P(RotateToWay, TakesTheShorterWay) {
    const RotateCase c = GetParam();
    node->setRotation(c.from);
    node->runAction(RotateTo::create(1.f, c.to));
    frames(21);
    EXPECT_FLOAT_EQ(node->getRotation(), c.middle);
    frames(20);
    EXPECT_FLOAT_EQ(node->getRotation(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, RotateToWay,
    ::testing::Values(RotateCase{0.f, 90.f, 90.f, 45.f}, RotateCase{10.f, 350.f, -10.f, 0.f},
                      RotateCase{350.f, 10.f, 370.f, 360.f}, RotateCase{0.f, 270.f, -90.f, -45.f},
                      RotateCase{720.f, 90.f, 90.f, 45.f}, RotateCase{-100.f, 100.f, -260.f, -180.f}));

TEST_F(ActionTest, ScaleToReachesBothAxes) {
    node->runAction(ScaleTo::create(0.5f, 0.8f, 1.2f));
    frames(21);
    EXPECT_EQ(node->getScaleX(), 0.8f);
    EXPECT_EQ(node->getScaleY(), 1.2f);
}

// Halves round up: opacity 127.5 becomes 128, and green, going from 255 to 100, is 177.5 and
// becomes 178.
TEST_F(ActionTest, FadesAndTintsRoundAndLand) {
    node->runAction(FadeOut::create(1.f));
    node->runAction(TintTo::create(1.f, 0, 100, 255));
    frames(21);
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getColor(), (Color3B{128, 178, 255}));
    frames(20);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getColor(), (Color3B{0, 100, 255}));
    node->runAction(FadeTo::create(0.5f, 77));
    frames(21);
    EXPECT_EQ(node->getOpacity(), 77);
}

// Hide takes no time, so the delay begins on the same frame. It ends on frame 5, and Show and
// Place both apply within that frame.
TEST_F(ActionTest, ShowHideAndPlaceApplyAtOnce) {
    node->runAction(
        Sequence::create(Hide::create(), DelayTime::create(0.1f), Show::create(), Place::create({3.f, 4.f})));
    frame();
    EXPECT_FALSE(node->isVisible());
    frames(4);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(3.f, 4.f));
}

TEST_F(ActionTest, BezierToEndsExactlyOnItsPoint) {
    node->setPosition(10.f, 10.f);
    // All three points are absolute, unlike those of BezierBy: the 1200 below is 3 * 200 + 3 *
    // 200, with no start position added in.
    node->runAction(BezierTo::create(1.f, {{200.f, 320.f}, {200.f, 320.f}, {360.f, 512.f}}));
    frames(21);
    // Halfway along the cubic: (p0 + 3c1 + 3c2 + p3) / 8.
    EXPECT_FLOAT_EQ(node->getPositionX(), (10.f + 1200.f + 360.f) / 8.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), (10.f + 1920.f + 512.f) / 8.f);
    frames(20);
    EXPECT_EQ(node->getPosition(), Vec2(360.f, 512.f));
}

// The points are offsets from (5, 5), so the curve ends at (35, 5) on frame 21. Frame 31 is
// halfway back, where the arc is well above y = 5.
TEST_F(ActionTest, BezierByAndItsReverseComeBack) {
    node->setPosition(5.f, 5.f);
    auto curve = BezierBy::create(0.5f, {{0.f, 40.f}, {30.f, 40.f}, {30.f, 0.f}});
    node->runAction(Sequence::create(curve, curve->reverse()));
    frames(21);
    EXPECT_EQ(node->getPosition(), Vec2(35.f, 5.f));
    frames(10);
    EXPECT_GT(node->getPositionY(), 5.f);
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 5.f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 5.f, 1e-4f);
}

TEST_F(ActionTest, ReversesUndoAndSwapKinds) {
    auto move = MoveBy::create(0.5f, {20.f, -10.f});
    node->runAction(Sequence::create(move, move->reverse()));
    frames(41);
    EXPECT_EQ(node->getPosition(), Vec2(0.f, 0.f));

    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1.f)->reverse().get()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse().get()), nullptr);
    EXPECT_NE(dynamic_cast<EaseSineOut*>(EaseSineIn::create(move)->reverse().get()), nullptr);
    // A move to a fixed point does not know where it came from, so it has no reverse, and one such
    // child leaves the whole Sequence without one.
    EXPECT_EQ(MoveTo::create(1.f, {})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(move, MoveTo::create(1.f, {}))->reverse(), nullptr);
    EXPECT_EQ(ScaleBy::create(1.f, 0.f)->reverse(), nullptr);
}

TEST_F(ActionTest, ClonesRunIndependently) {
    auto other = addNode();
    auto original = Sequence::create(MoveBy::create(0.5f, {10.f, 0.f}), RotateBy::create(0.5f, 30.f));
    original->setTag(4);
    node->runAction(original);
    frames(21);
    other->runAction(original->clone());
    frames(20);
    EXPECT_EQ(node->getRotation(), 30.f);
    // The clone was made while the original was halfway, yet it starts from zero: 20 frames are 19
    // steps of time, 0.475 s of 0.5 s, which is 9.5 of 10.
    EXPECT_FLOAT_EQ(other->getPositionX(), 9.5f);
    EXPECT_EQ(other->getRotation(), 0.f);
}

}  // namespace
