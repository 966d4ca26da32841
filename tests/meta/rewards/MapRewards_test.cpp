// The rewards on the map: the login calendar, the online rewards over a
// day, the milestone dialog, the platform messages that reach them and the
// life clock after a start from full lives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Helper.h"
#include "src/common/RecieveFromAndroid.h"
#include "src/data/Lives.h"
#include "src/meta/GetItem.h"
#include "src/meta/LevelReward.h"
#include "src/meta/LoginReward.h"
#include "src/meta/OnlineLayer.h"
#include "tests/meta/rewards/RewardsFixture.h"

namespace {

// One day in seconds, so later(kDay) lands at the same time on the next calendar day.
constexpr int64_t kDay = 86400;

class MapRewardsTest : public RewardsTest {
protected:
    static eng::Node* mapWidget(const char* name) { return widget(map()->getLayoutRoot(), name); }
    // Lists the kinds of the GetItem pop-ups that are children of the map right now, in child
    // order. Comparing the whole vector also proves that no further pop-up is up at that moment.
    static std::vector<int> popUpKinds() {
        std::vector<int> kinds;
        for (const auto& child : map()->getChildren())
            if (auto* p = dynamic_cast<GetItem*>(child.get())) kinds.push_back(p->getKind());
        return kinds;
    }
    // The map must be open already, since the receiver is looked up among its children and used at
    // once. The frames run afterwards give a dialog time to act on the text and close.
    static void message(const char* text) {
        dialogOn<RecieveFromAndroid>()->receiveFromJava(text);
        seconds(0.3f);
    }
};

TEST_F(MapRewardsTest, TheDailyButtonOpensDay1AndTheNextCalendarDayMakesDay2Claimable) {
    openMap();
    EXPECT_EQ(dc().getDailyDay(), 1);
    // State 1 goes with a reward that can still be claimed and a visible mark on the button; after
    // the claim the state is 2 and the mark is hidden.
    EXPECT_EQ(dc().GetRailyRewardState(), 1);
    EXPECT_TRUE(mapWidget("Image_level_Login")->isVisible());
    tap(mapWidget("Button_Login"));
    LoginReward* daily = dialogOn<LoginReward>();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->getDay(), 1);

    const int rainbow = dc().getRainBowBallNum();
    daily->claim();
    EXPECT_EQ(dc().getRainBowBallNum(), rainbow + 1);
    EXPECT_EQ(dc().GetRailyRewardState(), 2);
    EXPECT_TRUE(dc().getDailyRewardFlag(1));
    EXPECT_EQ(popUpKinds(), std::vector<int>{5});
    EXPECT_FALSE(mapWidget("Image_level_Login")->isVisible());
    // The dialog is still on the map here, so this second claim reaches the same object and must
    // be stopped by the claimed state.
    daily->claim();
    EXPECT_EQ(dc().getRainBowBallNum(), rainbow + 1) << "a second claim gives nothing";
    seconds(2.2f);
    EXPECT_EQ(dialogOn<LoginReward>(), nullptr);

    // The map is opened again after the clock moves, and only then are the new day number and the
    // mark read.
    later(kDay);
    openMap();
    EXPECT_EQ(dc().getDailyDay(), 2);
    EXPECT_TRUE(mapWidget("Image_level_Login")->isVisible());
    tap(mapWidget("Button_Login"));
    ASSERT_NE(dialogOn<LoginReward>(), nullptr);
    const int tenBalls = dc().getTenBallNum();
    dialogOn<LoginReward>()->claim();
    EXPECT_EQ(dc().getTenBallNum(), tenBalls + 1);
}

TEST_F(MapRewardsTest, Day7GivesThreeItemsWithTheirPopUpsInTurn) {
    openMap();
    // The stored day is set to match the dialog made below, so the claim is for the current day.
    dc().setDailyDay(7);
    const int magic = dc().getMagicBallNum(), ten = dc().getTenBallNum(), sprite = dc().getSpriteNum();
    eng::RefPtr<LoginReward> daily = LoginReward::createReward(7);
    // The dialog has to be a child of the map, because dialogOn and popUpKinds search only the
    // map's direct children.
    map()->addChild(daily);
    daily->claim();
    // All three items are credited at once by the claim; only their pop-ups are spread over time.
    EXPECT_EQ(dc().getMagicBallNum(), magic + 1);
    EXPECT_EQ(dc().getTenBallNum(), ten + 1);
    EXPECT_EQ(dc().getSpriteNum(), sprite + 1);
    EXPECT_EQ(popUpKinds(), std::vector<int>{6});
    // The checks fall 2.15, 4.25 and 6.35 seconds after the claim. Each of the first two finds
    // exactly one pop-up, and the dialog stays until the last has had its turn.
    seconds(2.15f);
    EXPECT_EQ(popUpKinds(), (std::vector<int>{1})) << "the first has gone as the second comes";
    seconds(2.1f);
    EXPECT_EQ(popUpKinds(), (std::vector<int>{4}));
    EXPECT_NE(dialogOn<LoginReward>(), nullptr);
    seconds(2.1f);
    EXPECT_EQ(dialogOn<LoginReward>(), nullptr);
}

TEST_F(MapRewardsTest, OnlineRewardsOverADayPopUpOnceEachAndStopAfterTheFourth) {
    openMap();
    dc().SetRewardItem(1);
    // With 2 seconds on the countdown, nothing may show after 1 second, and the dialog must be up
    // after 2.5.
    dc().setItemTime(2.f);
    seconds(1.f);
    EXPECT_EQ(dialogOn<onlineLayer>(), nullptr);
    seconds(1.5f);
    ASSERT_NE(dialogOn<onlineLayer>(), nullptr) << "opens by itself when the countdown runs out";
    EXPECT_TRUE(dc().getOnLineFlag(1));
    // The countdown has run out and reward 1 is still unclaimed, so only the flag set for it keeps
    // the dialog from opening again.
    dialogOn<onlineLayer>()->removeFromParent();
    seconds(1.f);
    EXPECT_EQ(dialogOn<onlineLayer>(), nullptr) << "only once a day";

    const int tenBalls = dc().getTenBallNum(), lava = dc().getLavaNum(), sprites = dc().getSpriteNum();
    // The countdown expected after each claim, in seconds: claiming reward 1 sets 1200, reward 2
    // sets 2700, and so on. Reward numbers start at 1, hence the index reward - 1.
    const float waits[] = {1200.f, 2700.f, 3600.f, 5400.f};
    for (int reward = 1; reward <= 4; ++reward) {
        // Popped up by itself before: opened from the button.
        dc().setOnLineFlag(uint8_t(reward));
        dc().setItemTime(0.f);
        // Because the flag is set, the dialog looked up below comes from this tap and not from the
        // expired countdown.
        tap(mapWidget("Button_Limit"));
        seconds(0.5f);
        onlineLayer* online = dialogOn<onlineLayer>();
        ASSERT_NE(online, nullptr) << reward;
        EXPECT_EQ(online->getRow(), reward);
        const std::string claim = "Button_get_reward" + std::to_string(reward);
        tap(widget(online, claim.c_str()));
        EXPECT_EQ(dialogOn<onlineLayer>(), nullptr) << reward;
        EXPECT_EQ(dc().GetRewardItem(), reward + 1);
        EXPECT_FLOAT_EQ(dc().getItemTime(), waits[reward - 1]);
    }
    // The totals are compared only after the fourth claim. They come to five items from four
    // rewards, so at least one reward gives more than one.
    EXPECT_EQ(dc().getTenBallNum(), tenBalls + 2);
    EXPECT_EQ(dc().getLavaNum(), lava + 1);
    EXPECT_EQ(dc().getSpriteNum(), sprites + 2);

    openMap();
    EXPECT_FALSE(mapWidget("Button_Limit")->isVisible()) << "hidden after the fourth";
    // A new day starts the series over: reward 1, its 300 second countdown, a cleared flag and a
    // visible button.
    later(kDay);
    openMap();
    EXPECT_TRUE(mapWidget("Button_Limit")->isVisible());
    EXPECT_EQ(dc().GetRewardItem(), 1);
    EXPECT_FLOAT_EQ(dc().getItemTime(), 300.f);
    EXPECT_FALSE(dc().getOnLineFlag(1));
}

TEST_F(MapRewardsTest, AClaimTapBeforeTheCountdownEndsOrOnAnotherRowGivesNothing) {
    openMap();
    // Two refusals are tried with reward 2 due: its own row with 100 seconds left, then row 3
    // after the countdown has ended.
    dc().SetRewardItem(2);
    dc().setItemTime(100.f);
    tap(mapWidget("Button_Limit"));
    seconds(0.5f);
    onlineLayer* online = dialogOn<onlineLayer>();
    ASSERT_NE(online, nullptr);
    const int lava = dc().getLavaNum();
    tap(widget(online, "Button_get_reward2"));
    dc().setItemTime(0.f);
    // The open dialog gets a frame with the countdown at zero, so the next tap is refused for its
    // row and not for the time.
    frames(1);
    tap(widget(online, "Button_get_reward3"));
    EXPECT_EQ(dc().getLavaNum(), lava);
    EXPECT_EQ(dc().GetRewardItem(), 2);
    EXPECT_NE(dialogOn<onlineLayer>(), nullptr);
}

TEST_F(MapRewardsTest, TheMilestoneDialogComesAtLevel51WithTheShowRewardsSwitch) {
    // The same level is used both times, so the switch alone decides whether the dialog appears.
    for (const bool on : {false, true}) {
        reach(51, 50);
        dc().setIsShowWard(on);
        openMap();
        seconds(2.f);
        EXPECT_EQ(dialogOn<LevelReward>() != nullptr, on);
    }
    EXPECT_EQ(LevelReward::milestoneOf(51), 2);
    EXPECT_EQ(LevelReward::milestoneOf(200), 3);
}

// Each message with and without its dialog: only an open dialog answers.
TEST_F(MapRewardsTest, PlatformMessagesReachTheirDialogsOnTheMap) {
    // The dialog is held as a function because every run with a dialog needs a fresh node. The
    // answered function reads the effect from the map or the store.
    struct Case {
        const char* message;
        std::function<eng::RefPtr<eng::Node>()> dialog;
        std::function<bool()> answered;
    };
    const Case cases[] = {
        {"Share_back_Online", [] { return eng::RefPtr<eng::Node>(onlineLayer::create()); },
         [] { return dc().GetRewardItem() == 2; }},
        {"JL", [] { return eng::RefPtr<eng::Node>(LevelReward::CreateReward(1)); },
         [] { return dialogOn<LevelReward>() == nullptr; }},
    };
    for (const Case& c : cases) {
        for (const bool present : {false, true}) {
            openMap();
            dc().SetRewardItem(1);
            dc().setItemTime(0.f);
            // With the countdown at zero the map would open the online dialog by itself; the flag
            // prevents that, so the run without a dialog really has none.
            dc().setOnLineFlag(1);
            if (present) map()->addChild(c.dialog());
            // For "JL" the effect is that no LevelReward is on the map, which already holds when
            // none was added. Its run without a dialog therefore expects true, while
            // "Share_back_Online" expects false there.
            const bool before = c.answered();
            message(c.message);
            EXPECT_EQ(c.answered(), present || before) << c.message << (present ? " with" : " without");
            // This also catches crosstalk: "JL" must not move the online reward on, even with its
            // own dialog open.
            EXPECT_EQ(dc().GetRewardItem() == 2, present && std::string(c.message) == "Share_back_Online");
        }
    }
}

TEST_F(MapRewardsTest, ALifeSpentFromFullLivesCountsTenMinutesFromTheStart) {
    dc().setLife(10);
    dc().setStartGame(true);
    // The old stamp is 5000 seconds back. Counting from it would make eight lives due at ten
    // minutes each, so spendOne has to restart the count at kEpoch.
    dc().setLastTime(kEpoch - 5000);
    ASSERT_TRUE(Lives::spendOne(dc(), kEpoch));
    EXPECT_EQ(dc().getLastLifeTime(), kEpoch);
    SelectLevel* m = openMap();
    seconds(1.f);
    EXPECT_EQ(m->getCurrLife(), 9);
    EXPECT_EQ(m->getLifeCountdown(), "10:00");
    // 598 seconds stays short of the 600 a life takes; the 2 seconds added below reach it.
    later(598);
    seconds(0.5f);
    EXPECT_EQ(m->getCurrLife(), 9);
    later(2);
    seconds(0.5f);
    EXPECT_EQ(m->getCurrLife(), 10);
}

}  // namespace
