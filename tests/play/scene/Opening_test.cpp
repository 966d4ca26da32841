// The level's opening: its steps in order, the frame on which input opens,
// what the potions change, and the owned objects it switches on.
#include <array>
#include <set>
#include <string>

#include "play/scene/SceneFixture.h"
#include "src/common/PBGameSet.h"
#include "src/play/board/BubbleNum.h"

namespace {

// The observer also reports the steps of the per-frame update. Filtering by this set keeps them
// out, so the recorded list shows the opening alone.
const std::set<std::string> kOpeningSteps = {
    "openingScroll",     "show_mode_banner",   "afterBanner",     "Ready_game", "Cohesion_ball",
    "End_Cohesion_ball", "End_all_other_item", "startGameBefore", "StartGame",  "Item_unlock_presentation"};

class OpeningTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameScene::setStepObserver([this](const char* name) {
            if (kOpeningSteps.count(name)) opening.emplace_back(name);
        });
    }
    std::vector<std::string> opening;
};

}  // namespace

TEST_F(OpeningTest, StepsRunInOrderAndEndWithInputEnabled) {
    GameScene& play = start(1);
    // The scroll step has been reported by the time start() returns, before the test runs a frame
    // itself.
    EXPECT_EQ(opening, (std::vector<std::string>{"openingScroll"}));
    // A negative count is treated as input never opening, and the order below would mean nothing
    // then.
    ASSERT_GE(framesUntilInput(play), 0);
    EXPECT_EQ(opening, (std::vector<std::string>{"openingScroll", "show_mode_banner", "afterBanner",
                                                 "Ready_game", "Cohesion_ball", "End_Cohesion_ball",
                                                 "End_all_other_item", "startGameBefore", "StartGame"}));
    EXPECT_TRUE(play.isPlayRunning());
}

TEST_F(OpeningTest, InputOpensAfterTheScrollTheBannerAndTheGathering) {
    GameScene& play = start(1);
    // Level 1's board ends at row 1, so the opening scroll waits
    // (7.5 cells - 2 rows) / 1500 px/s = 0.249 s: its timer starts in frame 1
    // and ends in frame 11, where the fixture's 20-frame banner starts; the
    // banner ends in frame 30; the gathering's 1.3 s (52 frames) timer starts
    // in frame 31 and opens input in frame 83.
    EXPECT_EQ(framesUntilInput(play), 1 + 10 + 19 + 1 + 52);
}

TEST_F(OpeningTest, PlayRunsOnlyOnceInputIsAboutToOpen) {
    GameScene& play = start(1);
    // Frame 40 falls in the gathering, after the banner has ended in frame 30, and even there play
    // must not run yet.
    frames(40);
    EXPECT_FALSE(play.isPlayRunning());
    EXPECT_FALSE(play.isInputEnabled());
    framesUntilInput(play);
    EXPECT_TRUE(play.isPlayRunning());
}

TEST_F(OpeningTest, SettingsDialogRespondsOnlyOncePlayStarts) {
    GameScene& play = start(1);
    auto* settings = dynamic_cast<PBGameSet*>(play.getChildByName("PBGameSet"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getLocalZOrder(), 20);
    EXPECT_TRUE(settings->isInPlay());
    // The flag reads contrary to its name: it is false through the opening and becomes true once
    // the dialog may respond.
    EXPECT_FALSE(settings->getCannotouch());
    frames(40);
    EXPECT_FALSE(settings->getCannotouch());
    framesUntilInput(play);
    EXPECT_TRUE(settings->getCannotouch());
}

TEST_F(OpeningTest, TheBannerDimsTheScreenWhileItPlays) {
    GameScene& play = start(1);
    const auto& masks = play.parts().masks;
    // The banner starts in frame 11, so frame 12 finds it playing. The 30 frames run later reach
    // frame 42, past its end in frame 30.
    frames(12);
    ASSERT_NE(play.getChildByName("CustscenesAnimatiom"), nullptr);
    EXPECT_EQ(play.frameState().cutscenes, 1);
    // The banner uses the second mask. The first one follows the darkening count and must stay
    // hidden here.
    EXPECT_TRUE(masks[1]->isVisible());
    EXPECT_FALSE(masks[0]->isVisible());
    frames(30);
    EXPECT_EQ(play.getChildByName("CustscenesAnimatiom"), nullptr);
    EXPECT_EQ(play.frameState().cutscenes, 0);
    EXPECT_FALSE(masks[1]->isVisible());
}

TEST_F(OpeningTest, TheLauncherShowsTwoBubblesAfterTheGathering) {
    GameScene& play = start(1);
    framesUntilInput(play);
    const auto& queue = play.launcher().queue;
    EXPECT_TRUE(queue[0]->isVisible());
    EXPECT_TRUE(queue[1]->isVisible());
    // The third bubble stays off the scene without a potion; the red potion is what gives it a
    // parent.
    EXPECT_EQ(queue[2]->getParent(), nullptr);
    EXPECT_EQ(queue[0]->getPosition(), play.launcherPoint());
}

TEST_F(OpeningTest, TheLauncherHoldersShowOnlyWithTheBubblesTheyHold) {
    struct Case {
        const char* what;
        int potion;
        std::array<bool, 4> shownOnceReady;  // slots 0..3
    };
    for (const Case c : {Case{"the normal layout", 0, {true, false, false, true}},
                         Case{"the red potion's preview", 1, {true, true, true, false}}}) {
        start(1, c.potion);
        frames(1);  // a second start replaces the screen at the next frame
        GameScene& play = *GameScene::running();
        const auto& slots = play.launcher().slots;
        const auto& queue = play.launcher().queue;
        // Until the gathering ends, every holder is as hidden as the bubbles.
        int hidden = 0;
        for (; !queue[0]->isVisible() && !play.isInputEnabled(); ++hidden) {
            for (size_t i = 0; i < slots.size(); ++i) {
                ASSERT_NE(slots[i], nullptr) << c.what;
                ASSERT_FALSE(slots[i]->isVisible()) << c.what << ", slot " << i;
            }
            frames(1);
        }
        EXPECT_GT(hidden, 40) << c.what << ": the opening takes over a second";
        ASSERT_GE(framesUntilInput(play), 0) << c.what;
        for (size_t i = 0; i < slots.size(); ++i)
            EXPECT_EQ(slots[i]->isVisible(), c.shownOnceReady[i]) << c.what << ", slot " << i;
    }
}

TEST_F(OpeningTest, RedPotionShowsThreeLauncherBubbles) {
    GameScene& play = start(1, 1);
    framesUntilInput(play);
    const auto& queue = play.launcher().queue;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(queue[i]->getParent(), &play) << i;
        EXPECT_TRUE(queue[i]->isVisible()) << i;
    }
    // With three bubbles showing, the second waits in slot 1 instead of slot 3, and the third
    // takes slot 2 at the smaller factor of 0.4.
    EXPECT_EQ(queue[1]->getPosition(), play.slotPosition(1));
    EXPECT_EQ(queue[2]->getPosition(), play.slotPosition(2));
    EXPECT_FLOAT_EQ(queue[2]->getScaleX(), 0.4f * queue[2]->baseScale);
}

TEST_F(OpeningTest, YellowPotionSkipsTheFastScrollAndSlowsTheFirstScroll) {
    GameScene& play = start(1, 2);
    // The banner starts while the screen is built.
    EXPECT_EQ(opening, (std::vector<std::string>{"openingScroll", "show_mode_banner"}));
    EXPECT_TRUE(play.scroll().slowFirstScroll);
    EXPECT_NE(play.getChildByName("CustscenesAnimatiom"), nullptr);
    ASSERT_GE(framesUntilInput(play), 0);
    // The slow scroll applies to the opening only, so the flag must be down again by the time
    // input opens.
    EXPECT_FALSE(play.scroll().slowFirstScroll);
}

TEST_F(OpeningTest, LevelTwoIntroducesTheRainbowBallOnlyOnce) {
    for (bool introduced : {false, true}) {
        // Both passes share one fixture, so names left from the first would shift the index
        // checked below.
        opening.clear();
        // The data singleton carries this flag into the level, so it must be set before start()
        // builds the scene.
        BubbleDataCenter::getInstance()->setWinLockRain(introduced);
        GameScene& play = start(2);
        ASSERT_GE(framesUntilInput(play), 0);
        ASSERT_GE(opening.size(), 4u);
        // Index 3 comes right after the scroll, the banner and afterBanner, where the opening
        // either presents the new item or goes straight on to Ready_game.
        EXPECT_EQ(opening[3], introduced ? "Ready_game" : "Item_unlock_presentation") << introduced;
        // Tearing the director down lets the second pass begin with a new one. The play reference
        // must not be used after this.
        eng::Director::destroyInstance();
    }
}

TEST_F(OpeningTest, ScrollSpeedIsBackToNormalAfterTheOpeningScroll) {
    GameScene& play = start(1);
    EXPECT_FLOAT_EQ(play.scroll().speed, ScrollState::kOpeningSpeed);
    // The opening scroll's wait ends in frame 11, so frame 12 is just late enough to see the speed
    // restored.
    frames(12);
    EXPECT_FLOAT_EQ(play.scroll().speed, ScrollState::kSpeed);
}

TEST_F(OpeningTest, HandOverIsStoredAndReadBack) {
    GameScene& play = start(1, 3, true, false, true);
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    EXPECT_EQ(dc.playLevel, 1);
    // The last three arguments of start() arrive in order as the boosts, while the 3 before them
    // is stored as the start item.
    EXPECT_EQ(dc.startItem, 3);
    EXPECT_TRUE(play.startState().aimAssist);
    EXPECT_EQ(play.startState().boosts, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(dc.getCurrLevel(), 1);
    EXPECT_TRUE(dc.getInPlayScene());
    EXPECT_EQ(play.getName(), "GameScene");
    EXPECT_EQ(play.getTag(), GameScene::kSceneTag);
    EXPECT_FLOAT_EQ(play.startState().collisionDistance, 0.725f * play.cell());
}

TEST_F(OpeningTest, FirstStartOfLevelOneRunsTheTutorialOnce) {
    // A fresh store, unlike the other tests of the opening.
    BubbleDataCenter::getInstance()->setFirstLogin(true);
    GameScene& first = start(1);
    EXPECT_TRUE(first.startState().tutorial);
    EXPECT_FALSE(BubbleDataCenter::getInstance()->isFirstLogin());
    BubbleDataCenter::getInstance()->Readm_propslist(1);
    eng::Director::getInstance().replaceScene(GameScene::scene(1, 0, false, false, false).get());
    frames(1);
    ASSERT_NE(GameScene::running(), &first);
    EXPECT_FALSE(GameScene::running()->startState().tutorial);
}

TEST_F(OpeningTest, TheWitchTheCatAndTheBookStandBesideTheLauncher) {
    GameScene& play = start(1);
    const LauncherCharacter& c = play.character();
    ASSERT_TRUE(c.book);
    EXPECT_EQ(c.book->getPosition(), (eng::Vec2{590.f, 220.f}));
    ASSERT_TRUE(c.cat);
    EXPECT_EQ(c.cat->getPosition(), (eng::Vec2{590.f, 275.f}));
    EXPECT_EQ(c.cat->getAnimation()->getCurrentMovementID(), "Idle");
    ASSERT_TRUE(c.witch);
    // The witch's place is given as shares of the 720 x 1280 screen, about (105, 120), while the
    // book and the cat use fixed points.
    EXPECT_FLOAT_EQ(c.witch->getPositionX(), 0.1458f * 720.f);
    EXPECT_FLOAT_EQ(c.witch->getPositionY(), 0.09375f * 1280.f);
    EXPECT_EQ(c.witch->getAnimation()->getCurrentMovementID(), "daiji");
    // Her scale is checked through the resulting height, 0.384375 x 1280 = 492 px, so the test
    // doesn't depend on the size of the artwork.
    EXPECT_NEAR(c.witch->getContentSize().height * c.witch->getScaleY(), 0.384375f * 1280.f, 0.01f);
}
