// The map as a screen: the back key, the walk and reveal after a won level,
// the side buttons, the online clock and the coin flight.
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextAtlas.h"
#include "src/app/StartLayer.h"
#include "src/meta/MapGeometry.h"
#include "src/meta/StartLevel.h"
#include "src/sim/Snapshot.h"
#include "tests/meta/map/MapFixture.h"

namespace {

class MapScreenTest : public MapTest {
protected:
    // Finds the widgets of the map's layout. Dialogs and flying coins hang on the map itself, so
    // the tests look for those among its children instead.
    static eng::Node* widget(const char* name) {
        return eng::ui::Helper::seekNodeByName(map()->getLayoutRoot(), name);
    }
    static StartLevel* preLevelDialog() {
        for (const auto& child : map()->getChildren())
            if (auto* d = dynamic_cast<StartLevel*>(child.get())) return d;
        return nullptr;
    }
    // A dialog stand-in a hook hands out, by name.
    static eng::RefPtr<eng::Node> stub(const char* name) {
        // The returned pointer keeps the node alive until the hook's caller has taken it. The name
        // is what the tests later search for.
        eng::RefPtr<eng::Node> node = eng::Node::create();
        node->setName(name);
        return node;
    }
    static int coinsInFlight() {
        int n = 0;
        // Coins are recognised by their z-order of 1900 alone, so another child of the map at that
        // order would be counted too.
        for (const auto& child : map()->getChildren()) n += child->getLocalZOrder() == 1900;
        return n;
    }
};

TEST_F(MapScreenTest, BackKeyReturnsToTheTitleOnceATenthHasPassed) {
    openMap();
    // A press straight after opening must be ignored. The same press four frames later leaves for
    // the title.
    backKey();
    EXPECT_EQ(sim::mainLayerName(running()), "SelectLevel");
    frames(4);
    EXPECT_TRUE(map()->isBackKeyEnabled());
    backKey();
    EXPECT_EQ(sim::mainLayerName(running()), "StartLayer");
}

TEST_F(MapScreenTest, DraggingScrollsTheMapWhichCoastsOnAfterRelease) {
    SelectLevel* m = openMap();
    eng::ui::ScrollView* scroll = m->getScrollView();
    ASSERT_FLOAT_EQ(scroll->getInnerContainerPosition().y, 0.f);
    eng::Vec2 finger{360.f, 900.f};
    touch(eng::TouchPhase::Began, finger);
    // Ten moves of 50 pixels take the finger from 900 down to 400, and the inner container follows
    // it downwards from 0. The limit of -450 below leaves 50 pixels of slack on the 500 dragged.
    for (int i = 0; i < 10; ++i) {
        finger.y -= 50.f;
        touch(eng::TouchPhase::Moved, finger);
    }
    touch(eng::TouchPhase::Ended, finger);
    const float released = scroll->getInnerContainerPosition().y;
    EXPECT_LT(released, -450.f);
    seconds(0.5f);
    EXPECT_LT(scroll->getInnerContainerPosition().y, released - 100.f);
    // Gives the coasting time to run out. The decorations must then belong to the place where the
    // scroll came to rest, so the expected page is worked out from the final position.
    seconds(3.f);
    EXPECT_EQ(m->decorations().page, MapGeometry::decorationPage(scroll->getInnerContainerPosition().y));
}

TEST_F(MapScreenTest, AfterAWinTheAvatarWalksToTheNewLevelAndItsDialogOpens) {
    // Level 6 is unlocked while 5 is the last one revealed, and that gap makes the avatar walk.
    // Until it arrives, button 6 keeps its `n_level` picture although the level is already open.
    reach(6, 5);
    dc().setShowStart(true);
    dc().setCurrLevel(6);
    SelectLevel* m = openMap();
    eng::ui::Button* six = m->getLevelButton(6);
    EXPECT_EQ(six->getNormalPicture().name, "Map/n_level.png");
    EXPECT_EQ(m->getAvatar()->getPosition(), m->getLevelButton(5)->getPosition() + eng::Vec2(10, 56));
    seconds(0.9f);
    EXPECT_EQ(six->getNormalPicture().name, "Map/n_level.png");  // still walking
    EXPECT_EQ(preLevelDialog(), nullptr);
    // Brings the total to 1.7 s, by which time the walk has ended. The avatar, the button picture,
    // the stored level, the opening effect and the dialog must all have changed by then.
    seconds(0.8f);
    EXPECT_EQ(m->getAvatar()->getPosition(), six->getPosition() + eng::Vec2(10, 56));
    EXPECT_EQ(six->getNormalPicture().name, "Map/level_play.png");
    EXPECT_EQ(dc().getShowMapLevel(), 6);
    EXPECT_NE(m->getScrollView()->getInnerContainer()->getChildByName("armatureGuanKai"), nullptr);
    ASSERT_NE(preLevelDialog(), nullptr);
    EXPECT_EQ(preLevelDialog()->getLevel(), 6);
}

TEST_F(MapScreenTest, LevelThirtyFiveOpensTheMagicSchoolInsteadTheFirstTime) {
    reach(35, 34);
    dc().setShowStart(true);
    dc().setCurrLevel(35);
    // The hook has to be in place before the map opens, since the map asks for the school on its
    // own once level 35 is reached.
    MapHooks::get().magicSchool = [] { return stub("MagicSchool"); };
    openMap();
    seconds(1.7f);
    EXPECT_NE(map()->getChildByName("MagicSchool"), nullptr);
    EXPECT_EQ(preLevelDialog(), nullptr);
}

TEST_F(MapScreenTest, MilestoneLevelsOpenTheLevelRewardAtEveryOpeningWhenRewardsAreOn) {
    reach(51);
    store().setBool("BOOL_BOOL_SHOW_WARD", true);
    MapHooks::get().levelReward = [] { return stub("LevelReward"); };
    // The second opening is the point of the test: unlike the magic school, the level reward is
    // not held back after it has been shown once.
    for (int opening = 0; opening < 2; ++opening) {
        openMap();
        seconds(0.3f);
        ASSERT_NE(map()->getChildByName("LevelReward"), nullptr) << opening;
        EXPECT_EQ(map()->getChildByName("LevelReward")->getLocalZOrder(), 10);
    }
}

TEST_F(MapScreenTest, SideButtonsOpenTheirDialogsThroughTheHooks) {
    struct Case {
        const char* button;
        int unlocked;
        const char* opens;
    };
    // The same school button appears twice because progress decides what it opens: the lock at
    // level 20, the school at level 35.
    const Case cases[] = {
        {"magic_school", 20, "MagicLock"},
        {"magic_school", 35, "MagicSchool"},
        {"Button_Login", 3, "LoginReward"},
        {"Button_Limit", 3, "onlineLayer"},
    };
    MapHooks& hooks = MapHooks::get();
    hooks.magicLock = [] { return stub("MagicLock"); };
    hooks.magicSchool = [] { return stub("MagicSchool"); };
    hooks.loginReward = [](int) { return stub("LoginReward"); };
    hooks.onlineReward = [] { return stub("onlineLayer"); };
    for (const Case& c : cases) {
        // Each case opens a map of its own, so a dialog left by the case before cannot satisfy the
        // lookup.
        reach(c.unlocked);
        openMap();
        eng::Node* button = widget(c.button);
        tap(button);
        EXPECT_NE(map()->getChildByName(c.opens), nullptr) << c.button;
        // The tap changes the button's scale for a while; it must be back at exactly 1 and not
        // stay enlarged or shrunk.
        seconds(1.5f);
        EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    }
}

TEST_F(MapScreenTest, WithRewardsOffTheSideButtonsMoveUpOneSlot) {
    SelectLevel* m = openMap();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(widget("Button_Pets")->isVisible());
    EXPECT_FALSE(widget("Button_Level_reward")->isVisible());
    EXPECT_EQ(widget("Button_Login")->getPositionY(), 1040.f - 10.f);
    EXPECT_EQ(widget("Button_Limit")->getPositionY(), 905.f - 30.f);
    // 875 is the height of `Button_Limit` from the line above, so the countdown moves along with
    // its button: 700 + 875 - 770 = 805.
    EXPECT_EQ(widget("CountDown_Limit")->getPositionY(), 700.f + 875.f - 770.f);
    EXPECT_FALSE(widget("Button_xianshi")->isVisible());
}

TEST_F(MapScreenTest, TheOnlineCountdownRunsAndItsDialogPopsUpOnceWhenDue) {
    int made = 0;
    // The hook counts through a reference to a local variable, so it may only be called while this
    // test is running.
    MapHooks::get().onlineReward = [&made] {
        ++made;
        return stub("onlineLayer");
    };
    dc().SetRewardItem(2);
    // Half a second is left. After 0.25 s the countdown is still running but shows zeros, as less
    // than a whole second remains; after 1.25 s it is due and the dialog must have been made.
    dc().setItemTime(0.5f);
    openMap();
    seconds(0.25f);
    auto* countdown = dynamic_cast<eng::ui::TextAtlas*>(widget("CountDown_Limit"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(countdown->getString(), "00:00:00");
    seconds(1.f);
    EXPECT_EQ(made, 1);
    ASSERT_NE(map()->getChildByName("onlineLayer"), nullptr);
    EXPECT_EQ(map()->getChildByName("onlineLayer")->getLocalZOrder(), 155);
    EXPECT_TRUE(dc().getOnLineFlag(2));
    EXPECT_TRUE(widget("Image_limit")->isVisible());
    EXPECT_FALSE(countdown->isVisible());
    // One more second with the reward still waiting: the dialog must not be made again.
    seconds(1.f);
    EXPECT_EQ(made, 1);
}

TEST_F(MapScreenTest, AllOnlineRewardsTakenHideTheOnlineButton) {
    dc().SetRewardItem(5);
    openMap();
    EXPECT_FALSE(widget("Button_Limit")->isVisible());
}

TEST_F(MapScreenTest, FiveCoinsFlyToTheCoinIconAndLeave) {
    SelectLevel* m = openMap();
    m->Show_GoldFly(1000);
    frames(1);
    // Coins start one after another, not together: one is out after the first frame, all five are
    // within half a second, and the first has not yet landed by then.
    EXPECT_EQ(coinsInFlight(), 1);
    seconds(0.5f);
    EXPECT_EQ(coinsInFlight(), 5);
    EXPECT_EQ(m->getCoinsToFly(), 0);
    seconds(2.f);
    EXPECT_EQ(coinsInFlight(), 0);
}

TEST_F(MapScreenTest, TheCoinCountFollowsTheStore) {
    SelectLevel* m = openMap();
    // Nothing here tells the map of the change; it has to notice the new amount by itself within a
    // frame.
    dc().setGold(4321);
    frames(1);
    EXPECT_EQ(m->getShownCoins(), 4321);
}

TEST_F(MapScreenTest, LeavingTheMapSavesTheOnlineCountdown) {
    dc().SetRewardItem(1);
    dc().setItemTime(123.f);
    openMap();
    // Showing the title takes the map off the stage, which is when the remaining time is saved.
    // The tolerance covers the moments the countdown ran while the map was open.
    run(StartLayer::scene());
    EXPECT_NEAR(dc().GetOnlineTime(), 123.f, 0.5f);
}

}  // namespace
