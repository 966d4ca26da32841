/*
 * Drives the StartLevel dialog through its named buttons on the fixture's recording map and reads
 * the results back from the game state behind dc(). Locks, stock, coins and lives must be set
 * before the dialog is created, because the booster pre-selection is already made by then. Coins
 * move as soon as a booster is tapped, while stock and lives move only when the level starts.
 * Tests that start a level first call settle(), as the start button ignores taps for a short time
 * after opening.
 */
#include "src/meta/StartLevel.h"

#include <gtest/gtest.h>

#include "src/meta/HeartLayer.h"
#include "src/play/scene/GameScene.h"
#include "tests/meta/prelevel/PreLevelFixture.h"

namespace {

class StartLevelTest : public PreLevelTest {
protected:
    StartLevel* openStart(int level = 12) { return open(StartLevel::createLevel(level)); }
    // Past the start guard.
    static void settle() { seconds(StartLevel::kStartDelay + 0.05f); }
    // Compares addresses only and never reads through the pointer, so it can also be asked about a
    // dialog the map has already let go.
    bool onMap(const eng::Node* dialog) const {
        for (const auto& c : map_->getChildren())
            if (c.get() == dialog) return true;
        return false;
    }
    // With no running scene, or no child under that tag, the result is false: a dynamic_cast of a
    // null pointer gives null again.
    bool playScreenRunning() const {
        return running() &&
               dynamic_cast<GameScene*>(running()->getChildByTag(GameScene::kSceneTag)) != nullptr;
    }
};

// One tap on a booster button. The slot counts from 0 and indexes both isBoosterSelected() and
// kPrices, while the layout names count from 1, so slot 1 is drawn by the prop2 nodes.
struct PurchaseCase {
    const char* button;
    int slot;
    int coins;
    bool bought;
};

class BoosterPurchase : public StartLevelTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Each price is tried one coin short and exact. With 2000 coins fire_ball leaves 0, and the second
// tap brings back 2000; with 1999 nothing is taken and the map is asked once for the coin shop.
TEST_P(BoosterPurchase, BuysOnlyWithEnoughCoinsAndGivesThemBackOnDeselect) {
    const PurchaseCase c = GetParam();
    // All three locks are opened so that only the coins can decide whether the tap buys.
    dc().setLockAdd(true);
    dc().setLockLava(true);
    dc().setLockSprite(true);
    dc().setGold(c.coins);
    StartLevel* dialog = openStart();
    ASSERT_FALSE(dialog->isBoosterSelected(c.slot));  // nothing in stock: nothing pre-selected

    tapNamed(dialog, c.button);
    EXPECT_EQ(dialog->isBoosterSelected(c.slot), c.bought);
    EXPECT_EQ(dc().getGold(), c.bought ? c.coins - StartLevel::kPrices[c.slot] : c.coins);
    EXPECT_EQ(map_->coinShops, c.bought ? 0 : 1);
    // A refused purchase leaves nothing to deselect; a second tap would only ask for the coin shop
    // again.
    if (!c.bought) return;
    EXPECT_TRUE(find(dialog, c.slot == 1 ? "prop2_choice" : "prop3_choice")->isVisible());

    tapNamed(dialog, c.button);
    EXPECT_FALSE(dialog->isBoosterSelected(c.slot));
    EXPECT_EQ(dc().getGold(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Coins, BoosterPurchase,
                         ::testing::Values(PurchaseCase{"fire_ball", 1, 1999, false},
                                           PurchaseCase{"fire_ball", 1, 2000, true},
                                           PurchaseCase{"magic_ball", 2, 2999, false},
                                           PurchaseCase{"magic_ball", 2, 3000, true}));

TEST_F(StartLevelTest, ALockedBoosterCannotBeBought) {
    // 9000 coins are more than any price here, so a refusal can only come from the lock, which
    // this test leaves closed.
    dc().setGold(9000);
    StartLevel* dialog = openStart();
    tapNamed(dialog, "fire_ball");
    EXPECT_FALSE(dialog->isBoosterSelected(1));
    EXPECT_EQ(dc().getGold(), 9000);
    EXPECT_TRUE(find(dialog, "lock_prop2")->isVisible());
}

// Every way the dialog can leave the map without starting its level.
enum class Leave { CloseButton, RemovedFromMap, MapRemoved, SceneReplaced };

class RefundOnLeave : public StartLevelTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(RefundOnLeave, BoughtBoostersAreGivenBack) {
    dc().setLockLava(true);
    dc().setLockSprite(true);
    // Exactly the sum of both prices, 2000 for fire_ball and 3000 for magic_ball, so the two
    // purchases leave 0 and a full refund shows as 5000.
    dc().setGold(5000);
    StartLevel* dialog = openStart();
    tapNamed(dialog, "fire_ball");
    tapNamed(dialog, "magic_ball");
    ASSERT_EQ(dc().getGold(), 0);
    // Every way of leaving can drop the map's reference to the dialog. This one keeps the object
    // alive for the isRunning() check below.
    eng::RefPtr<StartLevel> keep(dialog);
    switch (GetParam()) {
        case Leave::CloseButton:
            tapNamed(dialog, "close");
            break;
        case Leave::RemovedFromMap:
            dialog->removeFromParent();
            break;
        case Leave::MapRemoved:
            map_->removeFromParent();
            break;
        case Leave::SceneReplaced:
            run(eng::Scene::create());
            break;
    }
    frames(1);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(dc().getGold(), 5000);
    // The refund is paid in coins, not in boosters: both stock counts stay at 0.
    EXPECT_EQ(dc().getLavaNum(), 0);
    EXPECT_EQ(dc().getSpriteNum(), 0);
    // The flag is true while the dialog is open, as ShowsTheLevelAndItsStars checks, so each way
    // of leaving has to clear it.
    EXPECT_FALSE(dc().getShow_Win());
}

INSTANTIATE_TEST_SUITE_P(Ways, RefundOnLeave,
                         ::testing::Values(Leave::CloseButton, Leave::RemovedFromMap, Leave::MapRemoved,
                                           Leave::SceneReplaced));

// A booster from stock cost no coins, so closing must not refund its price. The stock still reads
// 2 because selecting only marks the booster; a unit is taken when the level starts.
TEST_F(StartLevelTest, ClosingWithAStockBoosterSelectedChangesNoCoins) {
    dc().setLockAdd(true);
    dc().setTenBallNum(2);
    dc().setGold(100);
    StartLevel* dialog = openStart();
    ASSERT_TRUE(dialog->isBoosterSelected(0));
    tapNamed(dialog, "close");
    EXPECT_EQ(dc().getGold(), 100);
    EXPECT_EQ(dc().getTenBallNum(), 2);
}

TEST_F(StartLevelTest, StartIsIgnoredForHalfASecond) {
    StartLevel* dialog = openStart(3);
    tapNamed(dialog, "star_button");
    // open() has already run 12 frames, 0.3 s at the 40 frames a second that seconds() counts
    // with. Two more bring it to about 0.35 s, still inside the guard.
    frames(2);
    EXPECT_FALSE(dialog->isStartEnabled());
    EXPECT_EQ(dc().getLife(), 10);
    EXPECT_TRUE(onMap(dialog));

    // Another 16 frames pass the half second. The first tap must have been dropped and not queued,
    // or the level would have started without the second one.
    seconds(0.4f);
    ASSERT_TRUE(dialog->isStartEnabled());
    tapNamed(dialog, "star_button");
    frames(1);
    EXPECT_EQ(dc().getLife(), 9);
    EXPECT_TRUE(playScreenRunning());
}

// Takes one booster from stock and one bought into the same start. The stock one goes from 2 to 1,
// the bought one turns 3000 coins into 0 and never enters the stock, and slots 0, 1 and 2 arrive
// as startBoost1, 2 and 3.
TEST_F(StartLevelTest, StartTakesALifeTheStockAndHandsTheBoostersOver) {
    dc().setLockAdd(true);
    dc().setLockSprite(true);
    dc().setTenBallNum(2);
    dc().setGold(3000);
    StartLevel* dialog = openStart(7);
    ASSERT_TRUE(dialog->isBoosterSelected(0));  // the only one in stock
    tapNamed(dialog, "magic_ball");             // bought for 3000
    settle();
    tapNamed(dialog, "star_button");
    frames(1);

    EXPECT_EQ(dc().getLife(), 9);
    EXPECT_EQ(dc().getLastLifeTime(), kNow);  // the first start starts the life clock
    EXPECT_TRUE(dc().getIsStart());
    EXPECT_EQ(dc().getCurrLevel(), 7);
    EXPECT_EQ(dc().getTenBallNum(), 1);
    EXPECT_EQ(dc().getSpriteNum(), 0);
    EXPECT_EQ(dc().getGold(), 0);  // a started level keeps what was paid
    EXPECT_EQ(dc().playLevel, 7);
    EXPECT_EQ(dc().startItem, 0);
    EXPECT_TRUE(dc().startBoost1);
    EXPECT_FALSE(dc().startBoost2);
    EXPECT_TRUE(dc().startBoost3);
    EXPECT_TRUE(playScreenRunning());
}

TEST_F(StartLevelTest, LaterStartsLeaveTheLifeClockAlone) {
    // Marks the life clock as already running. The stored time, 100 seconds old, must survive the
    // start, or the wait for the next life would begin anew.
    dc().setStartGame(true);
    dc().setLastTime(kNow - 100);
    dc().setLife(4);
    StartLevel* dialog = openStart();
    settle();
    tapNamed(dialog, "star_button");
    EXPECT_EQ(dc().getLife(), 3);
    EXPECT_EQ(dc().getLastLifeTime(), kNow - 100);
}

// The start dialog is hidden and not removed, so closing the lives dialog can bring the same one
// back with its state.
TEST_F(StartLevelTest, WithoutALifeStartOpensTheLivesDialogAndHidesItself) {
    dc().setLife(0);
    StartLevel* dialog = openStart();
    settle();
    tapNamed(dialog, "star_button");
    frames(1);
    auto* hearts = dynamic_cast<HeartLayer*>(map_->getChildByName("HeartLayer"));
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->getFlag(), 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dc().getLife(), 0);
    EXPECT_FALSE(playScreenRunning());

    tapNamed(hearts, HeartLayer::kCloseName);
    frames(1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(onMap(dialog));
}

TEST_F(StartLevelTest, PreselectsOneStockBoosterAtRandomWithEqualChance) {
    dc().setLockAdd(true);
    dc().setLockLava(true);
    dc().setLockSprite(true);
    dc().setTenBallNum(1);
    // Slots 0 and 2 are in stock with different counts, and slot 1 is unlocked but empty. A choice
    // weighted by count would give slot 0 about 50 of the 200 picks and fail the limit below.
    dc().setSpriteNum(3);
    const int coins = dc().getGold();
    int picked[3] = {0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        // The dialog never joins the map: the pre-selection is made on creation, so no frames are
        // needed.
        eng::RefPtr<StartLevel> dialog = StartLevel::createLevel(5);
        int selected = 0;
        for (int slot = 0; slot < 3; ++slot) {
            selected += dialog->isBoosterSelected(slot);
            picked[slot] += dialog->isBoosterSelected(slot);
        }
        ASSERT_EQ(selected, 1);
    }
    EXPECT_EQ(picked[1], 0);
    // An even choice gives about 100 picks for each slot. The limit of 70 lies some four standard
    // deviations lower, so chance alone hardly ever reaches it.
    EXPECT_GT(picked[0], 70);
    EXPECT_GT(picked[2], 70);
    EXPECT_EQ(dc().getGold(), coins);  // pre-selection moves no coins
}

TEST_F(StartLevelTest, ShowsTheLevelAndItsStars) {
    dc().setLevelStar(12, 2);
    StartLevel* dialog = openStart(12);
    EXPECT_EQ(dialog->getName(), "StartLevel");
    // The start button carries the level number as its tag.
    EXPECT_EQ(find(dialog, "star_button")->getTag(), 12);
    EXPECT_TRUE(find(dialog, "star1")->isVisible());
    EXPECT_TRUE(find(dialog, "star2")->isVisible());
    EXPECT_FALSE(find(dialog, "star3")->isVisible());
    EXPECT_TRUE(dc().getShow_Win());
}

}  // namespace
