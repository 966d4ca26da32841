/*
 * Fixes which frame an action begins, updates and ends on. The first step shows fraction 0 and
 * adds no time, and later steps add 1/40 s, so an interval takes one step more than its duration
 * in frames. Probe records the fractions, while moves show the effect on a node.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"

namespace {

using namespace eng;
using ogtest::ActionTest;
using ogtest::Probe;

struct TimingCase {
    float duration;
    int stepsToFinish;  // counting the start step
};

class IntervalTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(IntervalTiming, FinishesOnTheStepItsDurationNames) {
    const TimingCase c = GetParam();
    node->runAction(MoveTo::create(c.duration, {100.f, 0.f}));
    // Stops one frame short of the end. For a duration of 0 that is no frame at all, and the
    // action still counts as running until its first step.
    frames(c.stepsToFinish - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    if (c.duration > 0.f) {
        EXPECT_LT(node->getPositionX(), 100.f);
    }
    frame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 100.f);
}

// At 40 frames per second: 1 s is the start step plus 40 more; durations
// that floats cannot hold exactly (0.3, 0.1) still end on their frame.
INSTANTIATE_TEST_SUITE_P(Durations, IntervalTiming,
                         ::testing::Values(TimingCase{1.f, 41}, TimingCase{0.5f, 21}, TimingCase{0.3f, 13},
                                           TimingCase{0.1f, 5}, TimingCase{2.5f, 101}, TimingCase{0.01f, 2},
                                           TimingCase{0.f, 1}));

TEST_F(ActionTest, FirstStepShowsTheStartStateThenEachStepAddsDt) {
    auto probe = Probe::create(1.f);
    node->runAction(probe);
    frame();
    EXPECT_EQ(probe->last, 0.f);
    frame();
    EXPECT_FLOAT_EQ(probe->last, 0.025f);
    // That makes 21 steps, the first of which added nothing: 20 * 0.025 = 0.5.
    frames(19);
    EXPECT_FLOAT_EQ(probe->last, 0.5f);
}

// Adding 0.025 twelve times need not give exactly 0.3 in floats, yet the last update must be
// exactly 1 or targets would stop just short.
TEST_F(ActionTest, LastStepShowsExactlyOne) {
    auto probe = Probe::create(0.3f);
    node->runAction(probe);
    frames(13);
    EXPECT_EQ(probe->last, 1.f);
    EXPECT_EQ(probe->updates, 13);
}

TEST_F(ActionTest, InstantActionAppliesOnItsFirstStep) {
    node->runAction(Place::create({7.f, 9.f}));
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(7.f, 9.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionStartedByAnActionCallbackStepsThatSameFrame) {
    auto other = addNode();
    auto probe = Probe::create(1.f);
    int firedOn = 0;
    int frameNo = 0;
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                                         firedOn = frameNo;
                                         other->runAction(probe);
                                     })));
    // The counter lives outside the loop because the callback reads it by reference. The delay
    // ends on frame 11, and the Probe's start step falls on that frame too, so it needs 40 more.
    for (frameNo = 1; frameNo <= 11; ++frameNo) frame();
    EXPECT_EQ(firedOn, 11);
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->last, 0.f);
    frames(39);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

// The 30 frames off stage use up none of the 0.5 s, so the move still takes its full 21 frames
// after the node enters the scene.
TEST_F(ActionTest, NodeOffStageHoldsItsActionsUntilItEnters) {
    auto loose = Node::create();
    loose->runAction(MoveBy::create(0.5f, {10.f, 0.f}));
    frames(30);
    EXPECT_EQ(loose->getPositionX(), 0.f);
    scene->addChild(loose);
    frames(21);
    EXPECT_EQ(loose->getPositionX(), 10.f);
}

}  // namespace
