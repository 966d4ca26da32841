// The shot counter: its count after a shot, the red pulsing font for the
// last five shots, the way back, and sound 28 at five bubbles left.
#include "LauncherFixture.h"

namespace {

constexpr const char* kBlue = "Layout/Res_Shared/Bule_ballNum.fnt";
constexpr const char* kRed = "Layout/Res_Shared/shootRed.fnt";
constexpr int kFiveLeftSound = 28;

}  // namespace

TEST_F(LauncherTest, TheCounterTurnsRedAndPulsesAtFiveAndBackAboveFive) {
    GameScene& play = open(kSixShots);
    eng::ui::TextBMFont* counter = play.launcherUi().counter;
    ASSERT_NE(counter, nullptr);
    // Six is the last count in blue and five the first in red, so these two calls test both sides
    // of the limit.
    play.Change_shoot_num(6);
    EXPECT_EQ(counter->getFntFile(), kBlue);
    play.Change_shoot_num(5);
    EXPECT_EQ(counter->getString(), "5");
    EXPECT_EQ(counter->getFntFile(), kRed);
    EXPECT_TRUE(play.launcherUi().redCounter);
    // The pulse is the counter's only running action, so the action count tells whether it is on.
    EXPECT_EQ(counter->getNumberOfRunningActions(), 1u);
    play.Change_shoot_num(8);
    EXPECT_EQ(counter->getFntFile(), kBlue);
    EXPECT_FALSE(play.launcherUi().redCounter);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
    // Stopping a pulse midway could leave the counter at an odd size, so the scale has to be back
    // at 1.
    EXPECT_FLOAT_EQ(counter->getScaleX(), 1.f);
}

TEST_F(LauncherTest, AfterTheGoalTheCounterNeverTurnsRed) {
    GameScene& play = open(kSixShots);
    eng::ui::TextBMFont* counter = play.launcherUi().counter;
    ASSERT_NE(counter, nullptr);
    // The counter is already red when the lock comes. The next count must bring it back to blue,
    // and later low counts must leave it there.
    play.Change_shoot_num(3);
    play.lockShotCounter();
    play.Change_shoot_num(2);
    EXPECT_EQ(counter->getFntFile(), kBlue);
    play.Change_shoot_num(1);
    EXPECT_EQ(counter->getFntFile(), kBlue);
    EXPECT_FALSE(play.launcherUi().redCounter);
}

TEST_F(LauncherTest, TheAdvanceCountsTheShotsLeftBesideTheOneInFlight) {
    GameScene& play = open(kSixShots);
    // The queue still holds all six bubbles, the front one standing for the shot in flight, so the
    // counter shows 6 - 1 = 5 and turns red.
    play.advance_launcher();
    EXPECT_EQ(play.launcher().shotCount, 5);
    EXPECT_FALSE(play.launcher().outOfShots);
    EXPECT_EQ(play.launcherUi().counter->getString(), "5");
    EXPECT_TRUE(play.launcherUi().redCounter);
}

// The fired bubble still counts as queued while it flies.
struct FiveLeftCase {
    int level;
    int sounds;
};

// Takes the helpers from the launcher fixture and the level and expected count from the parameter.
class FiveLeftTest : public LauncherTest, public ::testing::WithParamInterface<FiveLeftCase> {};

// The sound goes by the queue length, fired bubble included, and not by the number shown. Six
// queued bubbles show a 5 and stay silent; five queued bubbles play it once.
TEST_P(FiveLeftTest, SoundTwentyEightPlaysOnlyWithFiveBubblesQueued) {
    GameScene& play = open(GetParam().level);
    play.advance_launcher();
    EXPECT_EQ(played(kFiveLeftSound), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(Queues, FiveLeftTest,
                         ::testing::Values(FiveLeftCase{LauncherTest::kSixShots, 0},
                                           FiveLeftCase{LauncherTest::kFiveShots, 1}));
