/*
 * Checks when composed actions start, fire and end, counted in frames. Frames are 1/40 s long and
 * the first one only starts the action with no time passed, so something due after t seconds
 * happens on frame t * 40 + 1. framesWhereCountGrows() reports those frame numbers, while the
 * other tests step by hand and read the node. Most expected numbers follow from this rule, and a
 * composite that loses a frame between children or runs breaks them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionFixture.h"

namespace {

using namespace eng;
using ogtest::ActionTest;

TEST_F(ActionTest, DelayThenCallbackFiresWhenTheDelayHasPassed) {
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    // 0.5 s is 20 steps after the start step, hence frame 21.
    EXPECT_EQ(framesWhereCountGrows(calls, 30), std::vector<int>{21});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TrailingInstantsFireOnTheStepTheMoveEndsInOrder) {
    std::vector<float> seen;
    node->runAction(Sequence::create(MoveTo::create(1.f, {50.f, 0.f}),
                                     CallFunc::create([&] { seen.push_back(node->getPositionX()); }),
                                     CallFunc::create([&] { seen.push_back(-1.f); })));
    // After 40 frames 0.975 s have passed, so the move isn't over and no callback may have run. On
    // frame 41 the first callback already sees the final 50, which shows that the move is
    // completed before the instants behind it.
    frames(40);
    EXPECT_TRUE(seen.empty());
    frame();
    EXPECT_EQ(seen, (std::vector<float>{50.f, -1.f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceOfInstantsFinishesInOneStep) {
    std::vector<int> order;
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }), Show::create(),
                                     CallFunc::create([&] { order.push_back(2); })));
    // Instants take no time, so the sequence runs through all of them in a single step and is
    // removed in the same frame.
    frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceSplitsTimeByChildDurations) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100.f, 0.f}), MoveBy::create(0.5f, {0.f, 100.f})));
    // At 0.5 s the first move is complete and the second has not moved yet. Ten frames later it is
    // halfway, at 50.
    frames(21);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 0.f));
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.f);
    frames(10);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 100.f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbacksBetweenDelaysFireAtTheirStartTimes) {
    int calls = 0;
    auto tick = [&] { return CallFunc::create([&] { ++calls; }); };
    node->runAction(
        Sequence::create(tick(), DelayTime::create(0.25f), tick(), DelayTime::create(0.5f), tick()));
    // The callbacks are due at 0, 0.25 and 0.75 s, which are frames 1, 11 and 31.
    EXPECT_EQ(framesWhereCountGrows(calls, 40), (std::vector<int>{1, 11, 31}));
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestChild) {
    node->runAction(Spawn::create(MoveBy::create(0.5f, {100.f, 0.f}), RotateBy::create(1.f, 90.f)));
    frames(21);
    // The shorter move is finished and must hold its end position while the rotation, half done at
    // 45 degrees, goes on.
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 45.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(20);
    EXPECT_EQ(node->getRotation(), 90.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenTimesWithoutLosingFrames) {
    int calls = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })), 4));
    // Each run starts at the moment the last one ended. With a start step of its own, every
    // further run would slip by a frame, to 22, 33 and 44.
    EXPECT_EQ(framesWhereCountGrows(calls, 60), (std::vector<int>{11, 21, 31, 41}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatOfAMoveRestartsFromWhereTheLastRunEnded) {
    node->runAction(Repeat::create(MoveBy::create(0.5f, {10.f, 0.f}), 3));
    frames(21);
    // MoveBy is relative, so each run has to take the node's current position as its start;
    // otherwise x would stay at 10.
    EXPECT_EQ(node->getPositionX(), 10.f);
    frames(20);
    EXPECT_EQ(node->getPositionX(), 20.f);
    frames(20);
    EXPECT_EQ(node->getPositionX(), 30.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatOfInstantsRunsAllAtOnce) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // A repeated action without length must not wait for time to pass, so all three runs fall into
    // one frame.
    frame();
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, RepeatForeverKeepsAnExactPeriod) {
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), DelayTime::create(0.3f))));
    // The period of 0.3 s is 12 frames, so calls come 12 apart without drift.
    EXPECT_EQ(framesWhereCountGrows(calls, 50), (std::vector<int>{1, 13, 25, 37, 49}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverMoveLosesNoFrameBetweenRuns) {
    node->runAction(RepeatForever::create(MoveBy::create(0.5f, {100.f, 0.f})));
    frames(21);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    // Halfway through the second run the node stands at 150, so no frame was spent on restarting.
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 150.f);
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200.f);
}

TEST_F(ActionTest, NestedSequencesKeepTheirTiming) {
    int calls = 0;
    auto inner = Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }));
    // The clone gives the repeat an action of its own instead of sharing inner, and its callback
    // still counts into the same variable. After 0.5 s for the first two steps, the two runs end
    // at 0.75 and 1 s.
    node->runAction(Sequence::create(DelayTime::create(0.25f), inner, Repeat::create(inner->clone(), 2)));
    EXPECT_EQ(framesWhereCountGrows(calls, 50), (std::vector<int>{21, 31, 41}));
}

TEST_F(ActionTest, EasedSequenceReachesItsEnd) {
    node->runAction(EaseSineIn::create(
        Sequence::create(MoveBy::create(0.055f, {6.f, 0.f}), MoveBy::create(0.055f, {-6.f, 0.f}))));
    // The whole takes 0.11 s. Three frames make 0.05 s, still on the way out; five make 0.1 s, not
    // yet done; the sixth passes the end. The exact 0 shows that both moves were taken to their
    // ends.
    frames(3);
    EXPECT_GT(node->getPositionX(), 0.f);
    frames(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.f);
}

TEST_F(ActionTest, NullChildrenAreLeftOut) {
    int calls = 0;
    std::vector<RefPtr<FiniteTimeAction>> list{nullptr, CallFunc::create([&] { ++calls; }), nullptr};
    // The same list, with the same callback, goes into a sequence and a spawn, so it runs twice. A
    // repeat has nothing to run without its child and yields null instead.
    node->runAction(Sequence::create(list));
    node->runAction(Spawn::create(list));
    frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

}  // namespace

namespace {
// Records every progress value a sequence hands its child.
class ProgressProbe : public eng::ActionInterval {
public:
    explicit ProgressProbe(float d, std::vector<float>& seen) : eng::ActionInterval(d), seen_(seen) {}
    void update(float t) override { seen_.push_back(t); }
    eng::RefPtr<eng::Action> clone() const override {
        // The copy writes to the same vector, so values are recorded whichever copy runs.
        return eng::RefPtr<eng::Action>(new ProgressProbe(getDuration(), seen_));
    }

private:
    // Held by reference, so the vector must outlive every probe that can still be updated.
    std::vector<float>& seen_;
};
}  // namespace

TEST_F(ActionTest, ChildrenEnteredAtAFrameBoundaryNeverSeeNegativeProgress) {
    // The split between the children is a fraction of the total time, such as 0.1 / 0.6, which
    // floats can't hold exactly. On the frame where the delay ends, rounding could put the time
    // just before the split and give the next child a tiny negative progress.
    for (float delay : {0.1f, 0.3f, 0.7f, 1.1f}) {
        std::vector<float> seen;
        node->runAction(
            eng::Sequence::create(eng::RefPtr<eng::FiniteTimeAction>(eng::DelayTime::create(delay)),
                                  eng::RefPtr<eng::FiniteTimeAction>(new ProgressProbe(0.5f, seen))));
        // 80 frames cover 1.975 s, more than the longest case of 1.1 + 0.5 s. The probe is thus
        // finished before its vector goes out of scope; longer delays need more frames.
        frames(80);
        ASSERT_FALSE(seen.empty()) << delay;
        for (float t : seen) EXPECT_GE(t, 0.f) << "after a delay of " << delay;
        EXPECT_FLOAT_EQ(seen.back(), 1.f);
    }
}
