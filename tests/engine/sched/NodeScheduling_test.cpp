/*
 * Runs a node inside a live scene and steps frames to see when its scheduled callbacks fire.
 * Callbacks depend on the node being on stage, so SetUp starts the scene and adds the node to it.
 * The callbacks record into locals captured by reference, which the tests read afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/sched/Scheduler.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

class NodeScheduling : public ogtest::EngineTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance().runWithScene(scene.get());
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        // The test's own references go before the base class takes down the engine.
        node.reset();
        scene.reset();
        EngineTest::TearDown();
    }
    RefPtr<Scene> scene;
    RefPtr<Node> node;
};

TEST_F(NodeScheduling, ScheduleOnceFiresAfterItsDelay) {
    int firedOn = 0;
    // Declared outside the loop because the callback captures it by reference to note the frame it
    // runs in.
    int frame = 0;
    node->scheduleOnce([&](float) { firedOn = frame; }, 0.5f, "later");
    for (frame = 1; frame <= 30; ++frame) frames(1);
    EXPECT_EQ(firedOn, 21);
    EXPECT_FALSE(node->isScheduled("later"));
}

TEST_F(NodeScheduling, RemovedNodeStopsItsCallbacksEvenFromInsideOne) {
    int ticks = 0;
    // A plain pointer is captured because `node` is reset before any frame runs and would be null
    // inside the callback.
    Node* raw = node.get();
    node->schedule(
        [&, raw](float) {
            if (++ticks == 2) raw->removeFromParent();
        },
        "tick");
    node.reset();
    frames(5);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeScheduling, NodeOffStageWaitsUntilItEnters) {
    int ticks = 0;
    RefPtr<Node> loose = Node::create();
    loose->schedule([&](float) { ++ticks; }, "tick");
    frames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(loose);
    frames(3);
    // Six frames have passed but three ticks are counted, so the time spent off stage is not made
    // up later.
    EXPECT_EQ(ticks, 3);
}

TEST_F(NodeScheduling, ActionsStepBeforeScheduledCallbacksInAFrame) {
    node->schedule([&](float) { EXPECT_EQ(node->getPositionX(), 10.f); }, "check", 0.f, 0);
    node->setPositionX(10.f);
    frames(1);
    // The function handed over has run by the end of the next frame, which takes x from 10 to 0.
    Director::getInstance().getScheduler().performInFrameThread([&] { node->setPositionX(0.f); });
    frames(1);
    EXPECT_EQ(node->getPositionX(), 0.f);
}

}  // namespace
