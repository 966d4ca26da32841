/*
 * Plays the shared animations of BubbleDataCenter on a bare node in a running scene and samples
 * its scale as frames pass. runFor() turns seconds into frames of 1/40 s, so the checks see the
 * scale at whole frames only.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/data/BubbleDataCenter.h"
#include "support/EngineFixture.h"

namespace {

class SharedAnimationsTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_.get());
        node_ = eng::Node::create();
        scene_->addChild(node_);
    }
    // Steps until `seconds` of action time have passed (the start step counts 0).
    void runFor(float seconds) { frames(1 + static_cast<int>(seconds * 40.f + 0.5f)); }

    eng::RefPtr<eng::Scene> scene_;
    eng::RefPtr<eng::Node> node_;
};

TEST_F(SharedAnimationsTest, DialogPopInStartsSquashedAndSettles) {
    BubbleDataCenter::customAnimationLayer(node_.get());
    // The squash is set by the call itself, before any frame, so the dialog is never drawn at full
    // size first.
    EXPECT_FLOAT_EQ(node_->getScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 0.6f);
    runFor(0.1f);
    EXPECT_NEAR(node_->getScaleX(), 1.1f, 0.02f);
    runFor(0.2f);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 1.f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(SharedAnimationsTest, PressSquashReturnsToGivenScale) {
    node_->setScale(1.2f, 1.1f);
    BubbleDataCenter::customAnimationPlay6(nullptr, node_.get(), 1.2f, 1.1f);
    // 0.044 s rounds to two steps, or 0.05 s. Both axes then stand near 0.95 of the x scale, 1.2 *
    // 0.95 = 1.14, and later return to their own values.
    runFor(0.044f);
    EXPECT_NEAR(node_->getScaleX(), 1.14f, 0.01f);
    EXPECT_NEAR(node_->getScaleY(), 1.14f, 0.01f);  // both axes squeeze from x
    runFor(0.3f);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 1.1f);
}

TEST_F(SharedAnimationsTest, ButtonWobbleRepeatsEveryCycle) {
    BubbleDataCenter::customAnimationPlay4(nullptr, node_.get());
    runFor(0.9f);
    EXPECT_FLOAT_EQ(node_->getScaleX(), 1.f);  // still waiting
    runFor(0.22f);
    EXPECT_GT(node_->getScaleX(), 1.05f);
    frames(200);  // 5 s later: still running
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

// Each helper must accept a null node; the test passes by getting to the end.
TEST_F(SharedAnimationsTest, AbsentNodeIsIgnored) {
    BubbleDataCenter::customAnimationPlay4(nullptr, nullptr);
    BubbleDataCenter::customAnimationPlay6(nullptr, nullptr, 1.f, 1.f);
    BubbleDataCenter::customAnimationLayer(nullptr);
    BubbleDataCenter::customAnimationIcon(nullptr, nullptr);
    SUCCEED();
}

TEST_F(SharedAnimationsTest, IconSquashesElastically) {
    BubbleDataCenter::customAnimationIcon(nullptr, node_.get());
    runFor(1.f);
    EXPECT_NEAR(node_->getScaleX(), 0.8f, 1e-3f);
    EXPECT_NEAR(node_->getScaleY(), 1.2f, 1e-3f);
    // The node returns to its normal width in the second half, without another call.
    runFor(1.f);
    EXPECT_NEAR(node_->getScaleX(), 1.f, 1e-3f);
}

}  // namespace
