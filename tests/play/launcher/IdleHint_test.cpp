// The swap hint after five idle seconds, and what resets the wait.
#include "LauncherFixture.h"

namespace {

constexpr int kFiveSeconds = 200;  // frames of 1/40 s

}  // namespace

TEST_F(LauncherTest, FiveIdleSecondsShowTheTurningSwapHint) {
    GameScene& play = open(kTenShots);
    eng::Node* hint = play.launcherUi().hint;
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isVisible());
    // These 180 frames and the ten that opening the level ends with stay below 200; the 30 after
    // them go past it.
    frames(kFiveSeconds - 20);
    EXPECT_FALSE(hint->isVisible());
    frames(30);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_GT(hint->getOpacity(), 200);
    // A small timer value shows that the wait started over when the hint came up.
    EXPECT_LT(play.launcher().idleTimer, 1.f);
    frames(20);
    EXPECT_NE(hint->getRotation(), 0.f);
    frames(80);
    EXPECT_EQ(hint->getOpacity(), 0);
}

TEST_F(LauncherTest, SwappingRestartsTheIdleWait) {
    GameScene& play = open(kTenShots);
    frames(kFiveSeconds - 40);
    play.change_ball();
    // The two waits add up to 320 frames, well over 200, so the hint stays hidden only if the swap
    // set the timer back to zero.
    frames(kFiveSeconds - 40);
    EXPECT_FALSE(play.launcherUi().hint->isVisible());
}

TEST_F(LauncherTest, ShootingRestartsTheIdleWait) {
    GameScene& play = open(kTenShots);
    frames(kFiveSeconds - 40);
    play.gamelayer_shoot({0.f, 1.f});
    // Checked without running a frame, so the shot itself must clear the timer.
    EXPECT_FLOAT_EQ(play.launcher().idleTimer, 0.f);
}
