// The end of a level on the play screen: the win through the witch's
// victory and the won cutscene, the out-of-shots continue offer, its refusal
// and the revive, the give-up, and what each one stores.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/PlatformBridge.h"
#include "play/endlevel/EndLevelFixture.h"
#include "src/common/PBGameSet.h"
#include "src/common/PauseLayer.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GameRevive.h"

namespace {

// Gives null both when no child has that name and when the child is of another type. The offer
// disappears once it is answered, so tests look it up afresh instead of keeping the pointer.
GameRevive* offerOf(const GameScene& play) {
    return dynamic_cast<GameRevive*>(play.getChildByName(GameRevive::kName));
}

// The analytics events reported since `before` of them had been.
std::vector<std::string> reportsSince(size_t before) {
    const std::vector<std::string>& all = platform::PlatformBridge::getInstance().analyticsReports();
    // Clamping `before` to the list's size keeps the start iterator valid if the list has become
    // shorter; the result is then empty. With 5 reports and `before` at 3, the last 2 are copied
    // out.
    return {all.begin() + std::ptrdiff_t(std::min(before, all.size())), all.end()};
}

size_t reportCount() { return platform::PlatformBridge::getInstance().analyticsReports().size(); }

}  // namespace

// Goal and empty launcher come with the same shot, so the win has to take precedence over the
// continue offer.
TEST_F(EndLevelTest, LastShotThatClearsTheRoofAndEmptiesTheLauncherWins) {
    GameScene& play = ready(kWinLevel);
    EXPECT_EQ(play.scoreState().progress, 1);
    shootUp(play, BubbleNum::Blue);
    bool offered = false;
    ASSERT_TRUE(runUntil([&] {
        // Remembered across frames, because an offer that opened and closed again before the win
        // would not show up in a check at the end.
        offered = offered || offerOf(play);
        return hasChild(play, CGameWin::kName);
    }));
    EXPECT_FALSE(offered);
    EXPECT_TRUE(play.scoreState().goalReached);
    // Progress stood at 1 before the shot, so this single shot has to account for the other ten.
    EXPECT_EQ(play.scoreState().progress, 11);
    EXPECT_TRUE(play.endLevel().goalDoneOnce);
    EXPECT_TRUE(play.launcherUi().levelEnded);
    EXPECT_TRUE(play.endLevel().levelWon);
    EXPECT_FALSE(play.isPlayRunning());
    EXPECT_TRUE(play.parts().settings->isPlayLocked());
    EXPECT_FALSE(play.frameState().cutscenePlaying);
    EXPECT_FALSE(hasChild(play, "CustscenesAnimatiom"));
    EXPECT_EQ(play.character().witch->getAnimation()->getCurrentMovementID(), "chongci");
}

TEST_F(EndLevelTest, ShotsLeftAtTheGoalAreThrownIntoThePotsBeforeTheWin) {
    GameScene& play = ready(kBonusLevel);
    shootUp(play, BubbleNum::Blue);
    // Stops at the first frame that has the goal reached, while both spare shots are still in the
    // queue; waiting for the win dialog would find it empty.
    ASSERT_TRUE(runUntil([&] { return play.scoreState().goalReached; }, 200));
    EXPECT_EQ(play.launcher().queue.size(), 2u);
    EXPECT_TRUE(play.endLevel().bonusShooting);
    EXPECT_FALSE(play.isInputEnabled());
    int mostFalling = 0;
    ASSERT_TRUE(runUntil([&] {
        // Sampled every frame because the bubbles are gone again by the time the dialog opens. A
        // peak of 2 means both spare shots were falling at the same time.
        mostFalling = std::max(mostFalling, int(play.parts().physics->fallingCount()));
        return hasChild(play, CGameWin::kName);
    }));
    EXPECT_EQ(mostFalling, 2);
    EXPECT_TRUE(play.launcher().queue.empty());
    EXPECT_FALSE(play.endLevel().bonusShooting);
    EXPECT_FALSE(hasChild(play, "shoot_light"));
}

TEST_F(EndLevelTest, AWinStoresTheScoreTheStarsAndTheUnlock) {
    GameScene& play = ready(kWinLevel);
    // Counted after the level has started, so reports made during loading are left out.
    const size_t before = reportCount();
    shootUp(play, BubbleNum::Blue);
    ASSERT_TRUE(runUntil([&] { return hasChild(play, CGameWin::kName); }));
    const auto* win = dynamic_cast<CGameWin*>(play.getChildByName(CGameWin::kName));
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    EXPECT_GT(play.scoreState().score, 0);
    EXPECT_EQ(win->getScore(), play.scoreState().score);
    EXPECT_EQ(dc.getLevelScore(kWinLevel), play.scoreState().score);
    EXPECT_EQ(dc.getLevelStar(kWinLevel), play.scoreState().stars);
    EXPECT_EQ(dc.getLevelLock(), 2);
    EXPECT_EQ(dc.getShowMapLevel(), kWinLevel);
    // The whole list is compared, which fixes the order of the two reports and rules out extra
    // ones.
    EXPECT_EQ(reportsSince(before), (std::vector<std::string>{"level 1 result 1", "level 2 result 2"}));
}

TEST_F(EndLevelTest, TheWonDialogsExitLeadsToTheLevelMap) {
    GameScene& play = ready(kWinLevel);
    shootUp(play, BubbleNum::Blue);
    ASSERT_TRUE(runUntil([&] { return hasChild(play, CGameWin::kName); }));
    // Gives the dialog time to come to rest, since the tap below is aimed at the button's position
    // on screen at that moment.
    frames(60);
    const auto* win = dynamic_cast<CGameWin*>(play.getChildByName(CGameWin::kName));
    eng::Node* exit = win->widget("Button_exit");
    ASSERT_NE(exit, nullptr);
    tap(*exit);
    // The scene change needs further frames to take effect. From here on the test asks the
    // director for the running scene and no longer touches `play` or `win`.
    frames(2);
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getChildren().empty());
    EXPECT_EQ(scene->getChildren().front()->getName(), "SelectLevel");
}

TEST_F(EndLevelTest, OutOfShotsOffersAContinueAfterHalfASecond) {
    GameScene& play = ready(kLoseLevel);
    shootUp(play, BubbleNum::Red);
    ASSERT_TRUE(runUntil([&] { return play.launcher().queue.empty(); }, 200));
    frames(1);
    EXPECT_TRUE(play.endLevel().noShotsPending);
    // Ten frames more are still too early for the offer, and up to thirty after that must be
    // enough, which brackets the delay from both sides.
    frames(10);
    EXPECT_EQ(offerOf(play), nullptr);
    ASSERT_TRUE(runUntil([&] { return offerOf(play) != nullptr; }, 30));
    EXPECT_FALSE(play.isPlayRunning());
    EXPECT_EQ(play.character().witch->getAnimation()->getCurrentMovementID(), "shibai");
    EXPECT_EQ(offerOf(play)->getGoal(), 11);
    // The goal is 11 and progress is still 1, as the shot cleared nothing.
    EXPECT_EQ(offerOf(play)->getProgress(), 1);
}

TEST_F(EndLevelTest, RefusingTheContinueShowsTheGameOverAndStoresNothing) {
    GameScene& play = ready(kLoseLevel);
    shootUp(play, BubbleNum::Red);
    ASSERT_TRUE(runUntil([&] { return offerOf(play) != nullptr; }));
    eng::Node* close = play.getChildByName(GameRevive::kName)->findDescendantByName(GameRevive::kCloseName);
    ASSERT_NE(close, nullptr);
    tap(*close);
    // The tap runs one frame, and within it the offer must be gone and the lost cutscene under
    // way. The game-over dialog follows later.
    EXPECT_EQ(offerOf(play), nullptr);
    EXPECT_TRUE(play.frameState().cutscenePlaying);
    EXPECT_TRUE(hasChild(play, "CustscenesAnimatiom"));
    ASSERT_TRUE(runUntil([&] { return hasChild(play, CGameOver::kName); }));
    EXPECT_FALSE(play.endLevel().levelWon);
    EXPECT_FALSE(hasChild(play, CGameWin::kName));
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    EXPECT_EQ(dc.getLevelScore(kLoseLevel), 0);
    // Only the first level is unlocked, as before the loss.
    EXPECT_EQ(dc.getLevelLock(), 1);
}

TEST_F(EndLevelTest, AReviveAddsThreeBubblesAndShotsAndReopensPlay) {
    GameScene& play = ready(kLoseLevel);
    shootUp(play, BubbleNum::Red);
    ASSERT_TRUE(runUntil([&] { return offerOf(play) != nullptr; }));
    // Taken once the offer is open, so that the purchase is the only thing reported after it.
    const size_t before = reportCount();
    // Calls the purchase directly rather than tapping the button, so this test covers what follows
    // a purchase and not the touch handling.
    offerOf(play)->BuyProp();
    EXPECT_EQ(reportsSince(before), std::vector<std::string>{"item 9"});
    EXPECT_FALSE(play.scoreState().goalReached);
    // Stays set while the bubbles are being added and play is still stopped; it is cleared by the
    // first frame after play runs again.
    EXPECT_TRUE(play.endLevel().revivePending);
    EXPECT_TRUE(play.isAddingShots());
    EXPECT_FALSE(play.parts().settings->isPlayLocked());
    ASSERT_TRUE(runUntil([&] { return play.isPlayRunning(); }, 200));
    EXPECT_EQ(play.launcher().queue.size(), 3u);
    EXPECT_EQ(play.launcher().shotCount, 3);
    EXPECT_TRUE(play.isInputEnabled());
    frames(1);
    EXPECT_FALSE(play.endLevel().revivePending);
    EXPECT_EQ(offerOf(play), nullptr);
}

TEST_F(EndLevelTest, GivingUpThroughTheSettingsStripFoldsItAwayBehindTheGameOver) {
    GameScene& play = ready(kLoseLevel);
    PBGameSet& strip = *play.parts().settings;
    tap(*strip.getGearButton());
    // The strip needs these frames to unfold before its exit button can be tapped.
    frames(20);
    ASSERT_TRUE(strip.isOpen());
    tap(*strip.getExitButton());
    auto* pause = dynamic_cast<PauseLayer*>(play.getChildByName("PauseLayer"));
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->getExitButton(), nullptr);
    tap(*pause->getExitButton());
    // Covers both the dialog opening and the strip folding away; the checks below need both to be
    // finished.
    frames(20);
    ASSERT_TRUE(hasChild(play, CGameOver::kName));
    EXPECT_FALSE(strip.isOpen());
    EXPECT_FALSE(strip.getExitButton()->isVisibleInTree()) << "no panel behind the dialog";
    EXPECT_FALSE(strip.getLayout()->isTouchEnabled());
}

TEST_F(EndLevelTest, GivingUpShowsTheGameOverAtOnce) {
    GameScene& play = ready(kLoseLevel);
    const size_t before = reportCount();
    // No frame is run after this call, so the report, the dialog and the lock must all be in place
    // when it returns.
    play.show_gameover();
    EXPECT_EQ(reportsSince(before),
              std::vector<std::string>{"level " + std::to_string(kLoseLevel) + " result 0"});
    EXPECT_TRUE(hasChild(play, CGameOver::kName));
    EXPECT_FALSE(play.isPlayRunning());
    EXPECT_TRUE(play.parts().settings->isPlayLocked());
    // Unlike a refused continue, giving up goes to the dialog without the cutscene.
    EXPECT_FALSE(hasChild(play, "CustscenesAnimatiom"));
}
