// The continue offer: a free revive for a watched video, a paid one for
// 1000 coins (or the coin shop when they are short), and the close button
// that takes the lost path.
#include "src/play/rules/GameRevive.h"

#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Helper.h"
#include "play/result/ResultFixture.h"
#include "src/common/DialogFactory.h"
#include "src/data/UserDataCenter.h"
#include "src/meta/BuyCoin.h"

namespace resulttest {
namespace {

const ColourCounts kCounts{1, 2, 3, 4, 5};

class ReviveTest : public ResultTest {
protected:
    // The returned reference keeps the dialog alive after it leaves the screen, so tests can still
    // pass it to isOpen() or read its name once it has closed.
    eng::RefPtr<GameRevive> offer() {
        eng::RefPtr<GameRevive> dialog = GameRevive::createBuy(0, 7, 11, kCounts, &host_);
        open(dialog, GameRevive::kZOrder);
        return dialog;
    }
    static eng::Node& button(GameRevive& dialog, const char* name) {
        eng::Node* found = eng::ui::Helper::seekNodeByName(&dialog, name);
        EXPECT_TRUE(found) << name;
        return *found;
    }
    static platform::PlatformBridge& bridge() { return platform::PlatformBridge::getInstance(); }
};

TEST_F(ReviveTest, FreeReviveFollowsTheWatchedVideo) {
    eng::RefPtr<GameRevive> dialog = offer();
    ASSERT_TRUE(dialog->getFreeButton()->isEnabled());
    EXPECT_TRUE(dialog->getFreeButton()->isBright());
    tap(button(*dialog, GameRevive::kFreeName));
    EXPECT_EQ(UserDataCenter::getVideoType(), GameRevive::kVideoType);
    EXPECT_EQ(bridge().videoRequests(), 1);
    EXPECT_EQ(host_.revives, 0);  // not before the video is over
    EXPECT_TRUE(isOpen(dialog.get()));

    // No frame runs between this call and the checks below, so the revive and the dialog's removal
    // must both happen inside it.
    bridge().closeVideo();
    EXPECT_EQ(host_.revives, 1);
    EXPECT_FALSE(isOpen(dialog.get()));
    // A late second notice finds no dialog to act.
    eng::NotificationCenter::getInstance().postNotification(GameRevive::kNotification);
    EXPECT_EQ(host_.revives, 1);
    EXPECT_TRUE(host_.refusals.empty());
}

TEST_F(ReviveTest, WithoutAVideoTheFreeButtonIsOff) {
    bridge().setVideoAvailable(false);
    eng::RefPtr<GameRevive> dialog = offer();
    EXPECT_FALSE(dialog->getFreeButton()->isEnabled());
    EXPECT_FALSE(dialog->getFreeButton()->isBright());
    // The touch is still sent to the button's centre, so this checks that a press is ignored and
    // not only that the button looks off.
    tap(button(*dialog, GameRevive::kFreeName));
    EXPECT_EQ(bridge().videoRequests(), 0);
    EXPECT_TRUE(isOpen(dialog.get()));
}

TEST_F(ReviveTest, ThousandCoinsBuyTheReviveOrOpenTheShop) {
    struct Case {
        int gold, wantGold, wantRevives;
        bool shop;
    };
    DialogFactory::setCoinShop([]() -> eng::RefPtr<eng::Node> { return BuyCoin::createBuy(false); });
    // The price is 1000: 1500 leaves 500, exactly 1000 is enough and leaves 0, and 999 is one
    // short, so the coins stay and the shop opens.
    for (const Case c : {Case{1500, 500, 1, false}, Case{1000, 0, 1, false}, Case{999, 999, 0, true}}) {
        // The host is shared by the three cases, so its count starts again for each.
        host_.revives = 0;
        data().setGold(c.gold);
        eng::RefPtr<GameRevive> dialog = offer();
        tap(button(*dialog, GameRevive::kBuyName));
        EXPECT_EQ(data().getGold(), c.wantGold) << c.gold;
        EXPECT_EQ(host_.revives, c.wantRevives) << c.gold;
        EXPECT_EQ(isOpen(dialog.get()), c.shop) << c.gold;
        bool shopOpen = false;
        // The shop is looked for among the dialog's own children, not the screen's.
        for (const auto& child : dialog->getChildren())
            shopOpen |= dynamic_cast<BuyCoin*>(child.get()) != nullptr;
        EXPECT_EQ(shopOpen, c.shop) << c.gold;
        // Only the 999 case still has its dialog on screen here.
        dialog->removeFromParent();
    }
}

TEST_F(ReviveTest, CloseTakesTheLostPathWithTheCounts) {
    eng::RefPtr<GameRevive> dialog = offer();
    tap(button(*dialog, GameRevive::kCloseName));
    ASSERT_EQ(host_.refusals.size(), 1u);
    EXPECT_EQ(host_.refusals[0], kCounts);
    EXPECT_EQ(host_.revives, 0);
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_EQ(dialog->getName(), GameRevive::kName);
}

}  // namespace
}  // namespace resulttest
