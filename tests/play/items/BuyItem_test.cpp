// The item shop on the play screen: opened by the Magic button with an
// empty stock, its buy, free and close buttons, and what each hands back to
// the play screen.
#include "src/meta/BuyItem.h"

#include <gtest/gtest.h>

#include "engine/ui/Helper.h"
#include "platform/PlatformBridge.h"
#include "play/items/ItemsFixture.h"
#include "src/data/UserDataCenter.h"
#include "src/meta/BuyCoin.h"

namespace {

// The tag that indexes the stock and the bar's buttons. The dialog counts from one, so for tag 2
// its kind() is 3.
constexpr int kMagic = 2;

// The order must match the names array in the test, which is indexed with the enumerator's value.
enum class Press { Buy, Free, Close };

// The starting coins and the button pressed, then what must hold afterwards; a loadedKind of -1
// stands for no ball loaded.
struct ShopCase {
    const char* name;
    int coins;
    Press press;
    int coinsAfter;
    int stockAfter;
    int loadedKind;
    bool shopOpen;
    bool coinShop;
};

// The rows sit around a price of 3000: 4500 leaves 1500, while 2999 is one short and stays
// untouched. A loaded ball is still counted in the stock, as the video row shows: one given, one
// loaded, stock 1.
const ShopCase kCases[] = {
    {"BuyingAtThePriceLoadsTheBall", 3000, Press::Buy, 0, 3, BubbleNum::Magic, false, false},
    {"BuyingAboveThePriceKeepsTheRest", 4500, Press::Buy, 1500, 3, BubbleNum::Magic, false, false},
    {"BuyingShortOfCoinsOpensTheCoinShop", 2999, Press::Buy, 2999, 0, -1, true, true},
    {"TheWatchedVideoGivesOneAndLoadsIt", 0, Press::Free, 0, 1, BubbleNum::Magic, false, false},
    {"ClosingTakesNothing", 3000, Press::Close, 3000, 0, -1, false, false},
};

class BuyItemTest : public ItemsTest, public ::testing::WithParamInterface<ShopCase> {
protected:
    static platform::PlatformBridge& bridge() { return platform::PlatformBridge::getInstance(); }
    // Null once the dialog has left the play screen, which is how the tests tell that the shop is
    // closed.
    static BuyItem* shop(const GameScene& play) {
        return dynamic_cast<BuyItem*>(play.getChildByName("BuyItem"));
    }
    static const eng::Node& button(BuyItem& dialog, const char* name) {
        const eng::Node* found = eng::ui::Helper::seekNodeByName(&dialog, name);
        EXPECT_TRUE(found) << name;
        return *found;
    }
};

TEST_P(BuyItemTest, EachButtonHandsItsResultToThePlayScreen) {
    const ShopCase& c = GetParam();
    give(kMagic, 0);
    coins(c.coins);
    GameScene& play = open(kFullRows);
    // Taken before the shop opens, so that the check at the end measures only what the purchase
    // added to the shot count.
    const int levelShots = play.launcher().shotCount;
    tap(*play.gameBottom()->button(kMagic));
    BuyItem* dialog = shop(play);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->kind(), kMagic + 1);
    frames(20);

    const char* names[] = {BuyItem::kBuyName, BuyItem::kFreeName, BuyItem::kCloseName};
    tap(button(*dialog, names[int(c.press)]));
    // The free ball is due only after the video, so the test ends the video itself before looking
    // at the result.
    if (c.press == Press::Free) {
        EXPECT_EQ(UserDataCenter::getVideoType(), 5);
        EXPECT_EQ(bridge().videoRequests(), 1);
        bridge().closeVideo();
    }
    frames(20);

    EXPECT_EQ(BubbleDataCenter::getInstance()->getGold(), c.coinsAfter);
    EXPECT_EQ(ItemStock::stock(kMagic), c.stockAfter);
    EXPECT_EQ(play.itemLoader()->loadedKind(), c.loadedKind);
    // A loaded ball counts as one extra shot on top of the level's own.
    EXPECT_EQ(play.launcher().shotCount - levelShots, c.loadedKind == -1 ? 0 : 1);
    EXPECT_EQ(shop(play) != nullptr, c.shopOpen);
    // The coin shop opens as a child of the item shop, so it is looked up only in rows that expect
    // the item shop to remain.
    EXPECT_EQ(c.shopOpen && shop(play)->getChildByName("BuyCoin") != nullptr, c.coinShop);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BuyItemTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// These tests run without a parameter, so they must not call GetParam().
class BuyItemCloseTest : public BuyItemTest {};

TEST_F(BuyItemCloseTest, ClosingTheShopOverALoadedBallTakesItBack) {
    give(kMagic, 1);
    coins(0);
    GameScene& play = open(kFullRows);
    const int levelShots = play.launcher().shotCount;
    play.Buy_GameLayer_item(kMagic, false);
    frames(20);
    // The stock is emptied only after the ball was loaded, which gives a shop opened over a ball
    // that nothing in stock covers any more.
    ItemStock::setStock(kMagic, 0);
    play.show_windows_buy_Gold();
    ASSERT_NE(shop(play), nullptr);
    tap(button(*shop(play), BuyItem::kCloseName));
    frames(20);
    EXPECT_EQ(play.itemLoader()->loadedKind(), -1);
    EXPECT_LT(frontKind(play), BubbleNum::Rainbow);
    EXPECT_EQ(play.launcher().shotCount, levelShots);
}

TEST_F(BuyItemCloseTest, WithoutAVideoTheFreeButtonIsOff) {
    bridge().setVideoAvailable(false);
    give(kMagic, 0);
    GameScene& play = open(kFullRows);
    play.Buy_GameLayer_item(kMagic, false);
    ASSERT_NE(shop(play), nullptr);
    EXPECT_FALSE(shop(play)->getFreeButton()->isEnabled());
    EXPECT_FALSE(shop(play)->getFreeButton()->isBright());
    // The bridge is shared through getInstance(), so the setting is put back for the tests that
    // follow.
    bridge().setVideoAvailable(true);
}

}  // namespace
