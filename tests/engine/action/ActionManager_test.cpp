/*
 * Checks how the action manager keeps and steps the actions of its targets, mainly when the set
 * changes in the middle of a step. Callbacks run from inside that step, and here they remove the
 * node, stop actions or add new ones, so the manager must cope with its lists changing under it.
 * The other cases cover tags, pausing, and when an action is held and released. Frame counts
 * follow the rule that the first step shows the start and later ones add 1/40 s.
 */
#include "engine/action/ActionManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "ActionFixture.h"

namespace {

using namespace eng;
using ogtest::ActionTest;
using ogtest::Probe;

ActionManager& manager() { return Director::getInstance().getActionManager(); }

TEST_F(ActionTest, ActionsOfOneTargetStepInTheOrderAdded) {
    std::vector<int> order;
    // The index is captured by value because the callbacks run only after the loop has ended.
    for (int i = 0; i < 3; ++i) node->runAction(CallFunc::create([&order, i] { order.push_back(i); }));
    frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// The 0.1 s delay ends on frame 5, so after four frames the node is still there and only the plain
// callback has run. On frame 5 the node leaves the scene during its own step, with a MoveBy still
// queued behind the callback.
TEST_F(ActionTest, CallbackRemovingItsOwnNodeStopsEverythingSafely) {
    Node* raw = node.get();
    int after = 0;
    node->runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([raw] { raw->removeFromParent(); })));
    node->runAction(CallFunc::create([&] { ++after; }));
    node->runAction(MoveBy::create(1.f, {10.f, 0.f}));
    node.reset();  // the scene holds the only reference now
    frames(4);
    EXPECT_EQ(after, 1);
    frame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The node may be gone by now, so the test uses the pointer only as a key for the lookup and
    // does not read through it.
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(raw), 0u);
    frames(3);
}

// Taking the node out stops its actions, but the step under way still carries on to the next
// instant action, so later reaches 1. The delay after it never runs out, though 30 frames would be
// more than enough for 0.5 s.
TEST_F(ActionTest, RemoveSelfTakesTheNodeOutAndTheStepFinishes) {
    int later = 0;
    node->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&] { ++later; }),
                                     DelayTime::create(0.5f), CallFunc::create([&] { ++later; })));
    frame();
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(later, 1);
}

// The node got its action first, so it steps before the other target, and the Probe is stopped
// before it has had even its start update.
TEST_F(ActionTest, CallbackMayStopActionsOfAnotherTargetStillToStep) {
    auto other = addNode();
    auto probe = Probe::create(1.f);
    node->runAction(CallFunc::create([&] { other->stopAllActions(); }));
    other->runAction(probe);
    frame();
    EXPECT_EQ(probe->updates, 0);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbackMayStopTheActionThatRunsIt) {
    // Declared before it is filled so that the callback can name the sequence it belongs to.
    // Capturing it by reference also keeps the sequence from holding a reference to itself.
    RefPtr<Action> seq;
    int calls = 0;
    seq = Sequence::create(CallFunc::create([&] { node->stopAction(seq.get()); }), DelayTime::create(1.f),
                           CallFunc::create([&] { ++calls; }));
    node->runAction(seq);
    frames(50);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The Probe joins the list while that list is being stepped and still gets its first update on the
// same frame. That leaves 20 frames of the 21 that 0.5 s needs.
TEST_F(ActionTest, CallbackMayAddActionsToItsOwnTarget) {
    auto probe = Probe::create(0.5f);
    node->runAction(CallFunc::create([&] { node->runAction(probe); }));
    frame();
    EXPECT_EQ(probe->updates, 1);
    frames(20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    auto tagged = [](int tag) {
        RefPtr<Action> a = DelayTime::create(1.f);
        a->setTag(tag);
        return a;
    };
    RefPtr<Action> first = tagged(7);
    node->runAction(first);
    node->runAction(tagged(7));
    node->runAction(tagged(8));
    EXPECT_EQ(node->getActionByTag(7), first.get());
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    // Stops one match only, so the second action tagged 7 stays and two of the three are left.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_NE(node->getActionByTag(7), nullptr);
    node->stopAllActionsByTag(8);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Time spent paused does not count: 11 frames before and 30 after make the 41 that a move of 1 s
// needs.
TEST_F(ActionTest, PausedTargetKeepsItsActionsAndResumesWhereItStopped) {
    node->runAction(MoveBy::create(1.f, {40.f, 0.f}));
    frames(11);
    node->pause();
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->resume();
    frames(30);
    EXPECT_EQ(node->getPositionX(), 40.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, PauseAllReturnsExactlyTheTargetsItPaused) {
    auto idle = addNode();
    auto alreadyPaused = addNode();
    node->runAction(MoveBy::create(1.f, {40.f, 0.f}));
    alreadyPaused->runAction(MoveBy::create(1.f, {40.f, 0.f}));
    manager().pauseTarget(alreadyPaused.get());

    // Targets without actions and those already paused are left out, so passing the list to
    // resumeTargets cannot wake a target that someone else had paused.
    std::vector<Node*> paused = manager().pauseAllRunningActions();
    EXPECT_EQ(paused, std::vector<Node*>{node.get()});
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0.f);

    manager().resumeTargets(paused);
    frames(11);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(alreadyPaused->getPositionX(), 0.f);
    EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);
}

// The pause belongs to the target, not to the actions it had at that moment, so a later action
// does not get even its start update.
TEST_F(ActionTest, ActionsAddedToAPausedTargetWait) {
    node->runAction(DelayTime::create(5.f));
    manager().pauseTarget(node.get());
    auto probe = Probe::create(0.1f);
    node->runAction(probe);
    frames(5);
    EXPECT_EQ(probe->updates, 0);
}

TEST_F(ActionTest, RemoveAllActionsEmptiesEveryTarget) {
    auto other = addNode();
    node->runAction(DelayTime::create(1.f));
    other->runAction(DelayTime::create(1.f));
    manager().removeAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    frame();
}

TEST_F(ActionTest, FinishedActionIsStoppedAndLetGo) {
    RefPtr<Action> move = MoveBy::create(0.1f, {1.f, 0.f});
    node->runAction(move);
    EXPECT_EQ(move->getTarget(), node.get());
    frames(5);
    EXPECT_EQ(move->getTarget(), nullptr);
    // The one reference left is the test's own.
    EXPECT_EQ(move->referenceCount(), 1u);
}

TEST_F(ActionTest, AnActionRunsOnOneTargetAtATime) {
    auto other = addNode();
    RefPtr<Action> move = MoveBy::create(0.5f, {10.f, 0.f});
    node->runAction(move);
    // Running an action that is still in progress is ignored, on the same target and on another.
    // Once it has finished it can be run again, and it starts from the beginning.
    node->runAction(move);
    other->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    frames(21);
    EXPECT_EQ(node->getPositionX(), 10.f);
    other->runAction(move);
    frames(21);
    EXPECT_EQ(other->getPositionX(), 10.f);
}

}  // namespace
