// The per-frame update: its steps in their fixed order before and while
// play runs, the deferred pools it builds, and the dimming masks.
#include <string>

#include "play/scene/SceneFixture.h"

namespace {

class FrameOrderTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The observer is static and is set before a test calls start(), so steps reported while
        // the scene is being built are recorded as well.
        GameScene::setStepObserver([this](const char* name) { steps.emplace_back(name); });
    }
    // The steps of the next frame.
    std::vector<std::string> oneFrame() {
        // The observer appends in all frames, including those run during the opening, so older
        // names must go before the one frame under test.
        steps.clear();
        frames(1);
        return steps;
    }
    std::vector<std::string> steps;
};

// These four run whether or not play is running. Lists are compared element by element, so moving
// a step in the update means moving it here.
const std::vector<std::string> kAlways = {"updateAllBlack", "touchTimer", "Countdown", "check_drop_into"};
const std::vector<std::string> kWhileRunning = {"Item_rand_shake",         "Tishi_change_ball_action",
                                                "Update_Score_bar",        "Unite_Fall_ball",
                                                "AfterUnite_Fall_ball",    "limit_comb",
                                                "frameCounters",           "Show_pot_score",
                                                "Check_Ghost_is_gameover", "Check_is_gameOver",
                                                "Check_Flying_bat",        "markAfterShot",
                                                "rememberLastShot",        "Check_hit",
                                                "Check_hitWall",           "Check_After_shoot"};

// The first list is taken by value, so appending to it leaves the shared constants unchanged.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(FrameOrderTest, BeforePlayRunsOnlyTheAlwaysStepsRunAfterThePools) {
    start(1);
    EXPECT_EQ(oneFrame(), join({"warmUpPools"}, kAlways));
}

TEST_F(FrameOrderTest, WhilePlayRunsEveryStepRunsInOrder) {
    GameScene& play = start(1);
    framesUntilInput(play);
    // Level 1 opens input in frame 83, and 200 more frames go well past the 169 the pools need. By
    // then warmUpPools has left the list.
    frames(200);
    ASSERT_TRUE(play.warmUp().built);
    EXPECT_EQ(oneFrame(), join(kAlways, kWhileRunning));
}

TEST_F(FrameOrderTest, FrameCountersGrowOnlyWhilePlayRuns) {
    GameScene& play = start(1);
    frames(20);
    // Twenty frames end long before input opens on level 1, so all four counters must still be
    // zero.
    EXPECT_EQ(play.frameState().counters, (std::array<int, 4>{}));
    framesUntilInput(play);
    // This is a copy, so the later frames can't change the values compared against.
    const std::array<int, 4> before = play.frameState().counters;
    frames(3);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(play.frameState().counters[i], before[i] + 3);
}

TEST_F(FrameOrderTest, TheTouchTimerGrowsEveryFrame) {
    GameScene& play = start(1);
    frames(8);
    // A frame is 1/40 s, so eight frames give 0.2 s, even though play isn't running yet.
    EXPECT_FLOAT_EQ(play.frameState().touchTimer, 8.f / 40.f);
}

TEST_F(FrameOrderTest, TheLauncherRemembersItsCurrentBubbleAsTheLastShot) {
    GameScene& play = start(1);
    framesUntilInput(play);
    frames(1);
    // The step that remembers the shot runs only while play runs, hence the wait for input and one
    // more frame.
    EXPECT_EQ(play.launcher().lastShot, play.launcher().queue.front());
}

TEST_F(FrameOrderTest, PoolsAreBuiltInOneHundredSixtyNineFrames) {
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo("guangxiantexiao/guangxiantexiao.ExportJson");
    GameScene& play = start(1);
    // (frames run, counter after them): 0..104 make labels, 105 jumps to
    // 155, 155..159 make lights, 160 jumps to 165, then idle up to 221.
    struct Point {
        int frames;
        int counter;
    };
    int run = 0;
    // The first 105 frames match the 5 + 50 + 50 score labels, one a frame, and the next five
    // working frames match the five lights. The points add up to 168 frames, so the single frame
    // after the loop is number 169, which marks the pools as built.
    for (Point p : {Point{105, 105}, Point{1, 155}, Point{5, 160}, Point{1, 165}, Point{56, 221}}) {
        frames(p.frames);
        run += p.frames;
        EXPECT_EQ(play.warmUp().counter, p.counter) << "after " << run << " frames";
        EXPECT_FALSE(play.warmUp().built);
    }
    frames(1);
    EXPECT_TRUE(play.warmUp().built);
    const WarmUpState& pools = play.warmUp();
    EXPECT_EQ(pools.dropScore.size(), 5u);
    EXPECT_EQ(pools.clearScore.size(), 50u);
    EXPECT_EQ(pools.goldenScore.size(), 50u);
    EXPECT_EQ(pools.waterLight.size(), 5u);
    EXPECT_EQ(pools.dropScore[0]->getName(), "Bat_score");
    EXPECT_FLOAT_EQ(pools.dropScore[0]->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(pools.clearScore[0]->getScaleX(), 0.5f);
    EXPECT_EQ(pools.waterLight[0]->getParent(), nullptr);
    steps.clear();
    frames(1);
    // Once built, the step is no longer called at all.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "warmUpPools"), 0);
}

TEST_F(FrameOrderTest, DarkeningCountDrivesTheFirstMask) {
    GameScene& play = start(1);
    play.LightIngAll_black();
    // Darkening is counted, not switched: after two calls, one call to the off method leaves the
    // mask up and the second takes it down. The frame run in between lets the update apply the
    // count.
    play.LightIngAll_black();
    frames(1);
    EXPECT_TRUE(play.parts().masks[0]->isVisible());
    play.LightIngAll_black_off();
    frames(1);
    EXPECT_TRUE(play.parts().masks[0]->isVisible());
    play.LightIngAll_black_off();
    frames(1);
    EXPECT_FALSE(play.parts().masks[0]->isVisible());
    EXPECT_FALSE(play.frameState().effectsRunning);
}
