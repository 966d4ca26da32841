/*
 * Steps HeadlessRunner by hand and checks that each frame advances the engine by a fixed 1/40 s,
 * that a pinned wall clock follows simulated time, and that a capture returns the running scene at
 * 720 x 1280. The results depend on the number of frames, not on how long the test takes.
 */
#include "engine/app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/res/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class HeadlessRunnerTest : public ogtest::EngineTest {
protected:
    void TearDown() override {
        // The pin is static state, so it would carry over into later tests if left in place.
        eng::WallClock::unpin();
        EngineTest::TearDown();
    }
    eng::HeadlessRunner runner;
};

TEST_F(HeadlessRunnerTest, StepsFixedFortiethsBackToBack) {
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(runner.frame());
    eng::Director& d = eng::Director::getInstance();
    EXPECT_EQ(d.getTotalFrames(), 80u);
    EXPECT_FLOAT_EQ(d.getDeltaTime(), 1.f / 40.f);
    EXPECT_NEAR(d.getTotalTime(), 2.0, 1e-5);
    EXPECT_FALSE(runner.windowed());
}

TEST_F(HeadlessRunnerTest, PinnedClockMovesWithSimulatedTime) {
    eng::WallClock::pin(1'000'000);
    for (int i = 0; i < 60; ++i) runner.frame();
    eng::TimeOfDay t = eng::WallClock::timeOfDay();
    // 60 frames / 40 = 1.5 s past the pinned second: one whole second and 500,000 microseconds.
    EXPECT_EQ(t.seconds, 1'000'001);
    EXPECT_EQ(t.microseconds, 500'000);
}

TEST_F(HeadlessRunnerTest, CapturesTheRunningSceneAtDesignSize) {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create({200, 30, 40, 255}));
    eng::Director::getInstance().runWithScene(scene.get());
    runner.frame();
    eng::Image image;
    ASSERT_TRUE(runner.capture(image));
    EXPECT_EQ(image.width(), 720);
    EXPECT_EQ(image.height(), 1280);
    EXPECT_EQ(image.pixel(5, 5), eng::Color4B(200, 30, 40, 255));
    EXPECT_EQ(image.pixel(715, 1275), eng::Color4B(200, 30, 40, 255));
}

}  // namespace
