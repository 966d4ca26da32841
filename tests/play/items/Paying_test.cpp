// Paying for a shot item as it is fired: one from the stock, else its coin
// price when the coins are above one below it, else nothing; and the aim
// that refuses a ball that cannot be paid.
#include <gtest/gtest.h>

#include "play/items/ItemsFixture.h"

namespace {

// Sets up a loaded shot item with a chosen stock and number of coins, then fires it and compares
// what is left of both. The table drives the direct call to gamelayer_shoot, while the last test
// goes through queued touches to reach the aiming step. In both, the ball is loaded first and its
// stock changed afterwards.
struct PayCase {
    const char* name;
    int tag;
    int stock;
    int coins;
    int stockAfter;
    int coinsAfter;
    bool affordable;
};

// With no stock, 5000 coins pay for tag 1 and leave 0, while 4999 stay untouched. Tag 2 leaves 1
// of 5001.
const PayCase kCases[] = {
    {"StockFirst", 1, 2, 9000, 1, 9000, true},       {"RainbowAtItsPrice", 0, 0, 3000, 0, 0, true},
    {"RainbowOneShort", 0, 0, 2999, 0, 2999, false}, {"FireAtItsPrice", 1, 0, 5000, 0, 0, true},
    {"FireOneShort", 1, 0, 4999, 0, 4999, false},    {"MagicAboveItsPrice", 2, 0, 5001, 0, 1, true},
};

class PayingTest : public ItemsTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PayingTest, FiringTakesTheStockOrTheCoins) {
    const PayCase& c = GetParam();
    // One in stock lets the next call load the ball, as an empty stock would open the shop
    // instead. The case's own stock replaces it after loading.
    give(c.tag, 1);
    coins(c.coins);
    GameScene& play = open(kFullRows);
    play.Buy_GameLayer_item(c.tag, false);
    frames(20);
    ItemStock::setStock(c.tag, c.stock);
    EXPECT_EQ(play.check_noMoneyUseItem(), c.affordable);

    play.gamelayer_shoot(eng::Vec2{0.f, 1.f});
    EXPECT_EQ(ItemStock::stock(c.tag), c.stockAfter);
    EXPECT_EQ(BubbleDataCenter::getInstance()->getGold(), c.coinsAfter);
    // The loader ends up empty in the unaffordable cases too, where nothing was paid.
    EXPECT_EQ(play.itemLoader()->loadedKind(), -1);
}

INSTANTIATE_TEST_SUITE_P(Prices, PayingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class AimRefusalTest : public ItemsTest {};

TEST_F(AimRefusalTest, AnUnaffordableBallOpensItsShopInsteadOfAiming) {
    give(1, 1);
    coins(0);
    GameScene& play = open(kFullRows);
    play.Buy_GameLayer_item(1, false);
    frames(20);
    ItemStock::setStock(1, 0);
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.queueTouch(eng::TouchPhase::Began, 0, {360.f, 900.f});
    events.queueTouch(eng::TouchPhase::Ended, 0, {360.f, 900.f});
    frames(2);
    EXPECT_TRUE(shopOpen(play));
    EXPECT_FALSE(play.flightState().shotKind == BubbleNum::Fire || play.frameState().shotInFlight);
    // The refused ball is not lost: it still waits at the front of the queue.
    EXPECT_EQ(frontKind(play), BubbleNum::Fire);
}

}  // namespace
