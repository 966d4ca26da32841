// The bar's tap rule on the Fire button, against the loaded kind, the shot
// counter, the stock, the coins and the item shop.
#include <gtest/gtest.h>

#include "play/items/ItemsFixture.h"

namespace {

// Calls the tap handler with a prepared store and compares the loader, shot counter, front of the
// queue and shop with a table. Two further tests repeat the taps and press the real button around
// a flying shot. Items are named by tag when tapped or stocked, but by BubbleNum kind once loaded,
// so the two must not be mixed.
constexpr int kRainbow = 0;
constexpr int kFire = 1;
constexpr int kNone = -1;

struct TapCase {
    const char* name;
    bool introduced;
    int stock;
    int coins;
    int preloaded;  // tag loaded before the tap, or kNone
    // Passed to the tap under test. With the same ball already loaded, true keeps it and false
    // unloads it.
    bool afterPurchase;
    int loadedKind;  // expected loaded kind after the tap (-1 none)
    int extraShots;  // expected counter minus the level's shots
    bool shop;
};

// Switching from rainbow to fire gives 1 extra shot, not 2, because the ball replaced gives its
// shot back. When the stock is empty the rainbow stays loaded behind the shop, so its 1 remains.
const TapCase kCases[] = {
    {"NotIntroducedDoesNothing", false, 1, 0, kNone, false, -1, 0, false},
    {"StockLoadsTheBall", true, 1, 0, kNone, false, BubbleNum::Fire, 1, false},
    {"EmptyStockOpensTheShop", true, 0, 0, kNone, false, -1, 0, true},
    {"EmptyStockOpensTheShopWhateverTheCoins", true, 0, 99999, kNone, false, -1, 0, true},
    {"SameAgainUnloadsWithoutCost", true, 1, 0, kFire, false, -1, 0, false},
    {"SameAfterAPurchaseStaysLoaded", true, 1, 0, kFire, true, BubbleNum::Fire, 1, false},
    {"OtherLoadedSwitchesKind", true, 1, 0, kRainbow, false, BubbleNum::Fire, 1, false},
    {"OtherLoadedWithEmptyStockOpensTheShop", true, 0, 0, kRainbow, false, BubbleNum::Rainbow, 1, true},
};

class TapRuleTest : public ItemsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapRuleTest, LoadsUnloadsSwitchesOrOffersTheShop) {
    const TapCase& c = GetParam();
    // The rainbow is stocked in each case so that the rows that preload it can do so.
    give(kRainbow, 1);
    give(kFire, c.stock, c.introduced);
    coins(c.coins);
    GameScene& play = open(kFullRows);
    // Read before any preloading, so extraShots counts the preloaded ball as well.
    const int levelShots = play.launcher().shotCount;
    if (c.preloaded != kNone) play.Buy_GameLayer_item(c.preloaded, false);

    play.Buy_GameLayer_item(kFire, c.afterPurchase);
    frames(20);

    EXPECT_EQ(play.itemLoader()->loadedKind(), c.loadedKind);
    EXPECT_EQ(play.launcher().shotCount - levelShots, c.extraShots);
    // Item balls have kinds from Rainbow upwards, so an ordinary colour must be in front when
    // nothing is loaded.
    EXPECT_EQ(frontKind(play) >= BubbleNum::Rainbow, c.loadedKind != -1);
    if (c.loadedKind != -1) {
        EXPECT_EQ(frontKind(play), c.loadedKind);
    }
    EXPECT_EQ(shopOpen(play), c.shop);
    if (c.shop) {
        // The shop numbers items one above their tag, so fire, tag 1, is shop tag 2.
        EXPECT_EQ(play.itemLoader()->shopTag(), kFire + 1);
    }
    EXPECT_EQ(ItemStock::stock(kFire), c.stock) << "nothing is paid before firing";
    EXPECT_EQ(BubbleDataCenter::getInstance()->getGold(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Taps, TapRuleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ItemTapTest : public ItemsTest {};

TEST_F(ItemTapTest, LoadingAndUnloadingTwiceLeavesTheCounterWhereItWas) {
    give(kFire, 1);
    GameScene& play = open(kFullRows);
    const int levelShots = play.launcher().shotCount;
    const size_t queued = play.launcher().queue.size();
    // The second round would expose a ball or a count left behind by the first.
    for (int i = 0; i < 2; ++i) {
        play.Buy_GameLayer_item(kFire, false);
        frames(20);
        play.Buy_GameLayer_item(kFire, false);
        frames(20);
    }
    EXPECT_EQ(play.launcher().shotCount, levelShots);
    EXPECT_EQ(play.launcher().queue.size(), queued);
    EXPECT_FALSE(play.launcher().outOfShots);
    EXPECT_EQ(ItemStock::stock(kFire), 1);
}

TEST_F(ItemTapTest, TheButtonLoadsOnlyWhileNoShotFlies) {
    give(kFire, 1);
    GameScene& play = open(kFullRows);
    const eng::Node* button = play.gameBottom()->button(kFire);
    ASSERT_NE(button, nullptr);
    play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    tap(*button);
    EXPECT_EQ(play.itemLoader()->loadedKind(), -1) << "a shot is in flight";
    // The shot has to settle first, since the same button is ignored while it flies.
    ASSERT_TRUE(settle(play));
    frames(10);
    tap(*button);
    EXPECT_EQ(play.itemLoader()->loadedKind(), BubbleNum::Fire);
    EXPECT_EQ(frontKind(play), BubbleNum::Fire);
}

}  // namespace
