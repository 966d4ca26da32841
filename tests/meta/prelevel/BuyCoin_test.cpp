#include "src/meta/BuyCoin.h"

#include <gtest/gtest.h>

#include "src/data/UserDataCenter.h"
#include "tests/meta/prelevel/PreLevelFixture.h"

namespace {

class BuyCoinTest : public PreLevelTest {
protected:
    BuyCoin* openShop() { return open(BuyCoin::createBuy(false)); }
    static std::string labelOf(BuyCoin* shop) {
        // A missing label and one of another type both give an empty string, so a comparison fails
        // with a message and not a crash.
        auto* label = dynamic_cast<eng::ui::TextBMFont*>(find(shop, BuyCoin::kCoinLabelName));
        return label ? label->getString() : std::string();
    }
};

TEST_F(BuyCoinTest, AWatchedVideoOfTypeOneBringsAThousandCoins) {
    dc().setGold(250);
    BuyCoin* shop = openShop();
    EXPECT_EQ(shop->getName(), "BuyCoin");
    EXPECT_EQ(labelOf(shop), "250");
    tapNamed(shop, BuyCoin::kFreeName);
    EXPECT_EQ(bridge().videoRequests(), 1);
    EXPECT_EQ(UserDataCenter::getVideoType(), BuyCoin::kVideoType);

    bridge().closeVideo();
    EXPECT_EQ(dc().getGold(), 1250);
    frames(1);  // one coin tick (0.02 s) fits in a frame
    EXPECT_EQ(labelOf(shop), "1250");
    EXPECT_EQ(shop->getShownCoins(), 1250);
}

// Coins that grew show the reward pop-up beside the shop, except in play.
TEST_F(BuyCoinTest, GrownCoinsShowTheCoinPopUpOffThePlayScreen) {
    struct Case {
        bool inPlay;
        int popUps;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        std::vector<std::pair<int, int>> made;
        // The maker is set on the class, not on one shop, and holds a reference to `made`. It is
        // cleared at the end of each pass because `made` is gone after that.
        BuyCoin::setCoinPopUp([&made](int kind, int amount) {
            made.emplace_back(kind, amount);
            eng::RefPtr<eng::Node> node = eng::Node::create();
            node->setName("GetItem");
            return node;
        });
        dc().setInPlayScene(c.inPlay);
        dc().setGold(100);
        BuyCoin* shop = openShop();
        // Two frames with the amount unchanged at 100: opening the shop must not count as growth.
        frames(2);
        EXPECT_TRUE(made.empty());
        dc().setGold(1100);
        frames(1);
        ASSERT_EQ(int(made.size()), c.popUps) << c.inPlay;
        if (c.popUps) {
            // The pop-up gets fixed values, not the 1000 coins by which the amount grew.
            EXPECT_EQ(made[0], std::make_pair(7, 35));
            ASSERT_NE(map_->getChildByName("GetItem"), nullptr);
            EXPECT_EQ(map_->getChildByName("GetItem")->getLocalZOrder(), 155);
            map_->getChildByName("GetItem")->removeFromParent();
        }
        shop->removeFromParent();
        BuyCoin::setCoinPopUp(nullptr);
        dc().setInPlayScene(false);
    }
}

TEST_F(BuyCoinTest, TheLabelOnlyFollowsCoinsUpward) {
    dc().setGold(800);
    BuyCoin* shop = openShop();
    // The amount falls from 800 to 300 and the label stays at 800.
    dc().setGold(300);
    frames(2);
    EXPECT_EQ(labelOf(shop), "800");
}

TEST_F(BuyCoinTest, WithoutAVideoTheFreeButtonIsOff) {
    bridge().setVideoAvailable(false);
    BuyCoin* shop = openShop();
    EXPECT_FALSE(shop->getFreeButton()->isEnabled());
    // The button must refuse the tap as well as report itself off, so no video may be requested.
    tapNamed(shop, BuyCoin::kFreeName);
    EXPECT_EQ(bridge().videoRequests(), 0);
}

TEST_F(BuyCoinTest, CloseButtonRemovesTheShop) {
    BuyCoin* shop = openShop();
    tapNamed(shop, BuyCoin::kCloseName);
    frames(1);
    EXPECT_EQ(map_->getChildByName("BuyCoin"), nullptr);
}

}  // namespace
