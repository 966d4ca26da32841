// Level buttons: what is built at once, what follows, their looks and taps.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "platform/PlatformBridge.h"
#include "src/meta/LockLevel.h"
#include "src/meta/StartLevel.h"
#include "tests/meta/map/MapFixture.h"

namespace {

// The helpers look up the running map on each call, so they stay right in tests that open a new
// map for each case.
class MapButtonsTest : public MapTest {
protected:
    // A level without a button gives an empty name, so a comparison fails cleanly instead of
    // reading through null.
    static std::string pictureOf(int level) {
        eng::ui::Button* button = map()->getLevelButton(level);
        return button ? button->getNormalPicture().name : "";
    }
    // The file behind the icon sprite on a level's button ("" for none).
    static std::string iconOf(int level) {
        eng::ui::Button* button = map()->getLevelButton(level);
        for (const auto& child : button->getChildren())
            if (auto* icon = dynamic_cast<eng::Sprite*>(child.get()))
                return icon->getTexture() ? icon->getTexture()->name() : "";
        return "";
    }
    // Looks no further than the unlocked level, so a button built beyond it would not show up here
    // and needs its own check through getLevelButton.
    static std::vector<int> builtLevels() {
        std::vector<int> out;
        for (int level = 1; level <= map()->getUnlockedLevel(); ++level)
            if (map()->getLevelButton(level)) out.push_back(level);
        return out;
    }
    template <class Dialog>
    static Dialog* dialogOn() {
        // Searches only the map's direct children, by type, and gives null when no such dialog is
        // open.
        for (const auto& child : map()->getChildren())
            if (auto* d = dynamic_cast<Dialog*>(child.get())) return d;
        return nullptr;
    }
};

TEST_F(MapButtonsTest, UnlockedLevelOneBuildsOneButtonAndNothingDeferred) {
    SelectLevel* m = openMap();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(builtLevels(), std::vector<int>{1});
    EXPECT_FALSE(m->isScheduled("deferred_buttons"));
    eng::ui::Button* one = m->getLevelButton(1);
    // Button tags are the level plus 10.
    EXPECT_EQ(one->getTag(), 11);
    EXPECT_FLOAT_EQ(one->getScale(), 0.6f);
    EXPECT_EQ(pictureOf(1), "Map/level_play.png");
    ASSERT_NE(m->getAvatar(), nullptr);
    EXPECT_EQ(m->getAvatar()->getPosition(), one->getPosition() + eng::Vec2(10, 56));
    EXPECT_EQ(m->getAvatar()->getTag(), SelectLevel::kAvatarTag);
}

TEST_F(MapButtonsTest, FocusOn150BuildsItsNeighboursAtOnceAndTheRestBothWays) {
    reach(200);
    dc().setLastLevel(150);
    SelectLevel* m = openMap();
    // The remembered level is used up by opening the map, so a later opening does not focus on 150
    // again.
    EXPECT_EQ(dc().getLastLevel(), 0);
    std::vector<int> atOnce;
    for (int level = 121; level <= 180; ++level) atOnce.push_back(level);
    // The unlocked level is built at once too, although it lies outside the 30 level range around
    // the focus.
    atOnce.push_back(200);
    EXPECT_EQ(builtLevels(), atOnce);

    seconds(1.f);
    EXPECT_NE(m->getLevelButton(199), nullptr);  // 19 upward steps are long done
    // The downward work starts at 120, so level 80 is the 41st and level 60 the 61st. The two
    // checks pin its pace for the first second from both sides.
    EXPECT_NE(m->getLevelButton(80), nullptr);
    EXPECT_EQ(m->getLevelButton(60), nullptr);
    // Together with the first second this makes 2.4 seconds, enough for the 120 levels below the
    // range.
    seconds(1.4f);
    EXPECT_EQ(m->getBuiltButtonCount(), 200);
    EXPECT_FALSE(m->isScheduled("deferred_buttons"));
    for (int level : {1, 120, 181, 199}) EXPECT_EQ(m->getLevelButton(level)->getTag(), level + 10) << level;
}

TEST_F(MapButtonsTest, PicturesTellWonPlayableAndNotYetRevealedLevels) {
    // Level 5 is unlocked but only 4 is revealed, so 5 still wears the grey picture.
    reach(5, 4);
    dc().setLevelStar(3, 2);
    openMap();
    EXPECT_EQ(pictureOf(3), "Map/level_win.png");
    EXPECT_EQ(pictureOf(5), "Map/n_level.png");
    EXPECT_EQ(map()->getLevelButton(6), nullptr);
}

TEST_F(MapButtonsTest, IconsShowTheNewItemOnlyWhileItsLevelIsTheUnlockedOne) {
    struct Case {
        int unlocked, level;
        const char* icon;
    };
    // In the 26 and 25 case the item's level has been passed, so just some picture under Map/ is
    // asked for and the check below rules out the ball icons. The magischool icon stays after its
    // level is passed.
    const Case cases[] = {
        {2, 2, "Map/icon/ball/rainbow_icon.png"}, {5, 5, "Map/icon/ball/fire_icon.png"},
        {25, 25, "Map/icon/ball/spirite.png"},    {26, 25, "Map/"},
        {40, 35, "Map/icon/magischool_icon.png"}, {35, 35, "Map/icon/magischool_icon.png"},
    };
    for (const Case& c : cases) {
        reach(c.unlocked);
        openMap();
        EXPECT_NE(iconOf(c.level).find(c.icon), std::string::npos) << c.unlocked << ": " << iconOf(c.level);
        if (c.unlocked != c.level) {
            EXPECT_EQ(iconOf(c.level).find("icon/ball"), std::string::npos);
        }
    }
}

TEST_F(MapButtonsTest, TappingALevelOpensThePreLevelDialogOnlyWhereTheMapAllowsIt) {
    struct Case {
        const char* what;
        int unlocked, revealed, tap;
        bool gateClosed, magic;
        int opens;  // 0 none, 1 StartLevel, 2 LockLevel
    };
    // The hook in these cases answers the same for whichever level it is asked about. Level 11
    // must open even so, which shows that a closed gate at 13 does not block the levels below it.
    const Case cases[] = {
        {"won level", 3, 3, 2, false, false, 1},
        {"current level", 3, 3, 3, false, false, 1},
        {"not yet revealed", 3, 2, 3, false, false, 0},
        {"closed gate", 13, 13, 13, true, false, 0},
        {"below a closed gate", 13, 13, 11, true, false, 1},
        {"magic unlocked", 37, 37, 36, false, true, 2},
    };
    for (const Case& c : cases) {
        reach(c.unlocked, c.revealed);
        store().setBool("BOOL_IS_ITEM_POTION_CAN", c.magic);
        // Copied into a local and captured by value because the hook stays registered after this
        // pass of the loop has ended.
        const bool closed = c.gateClosed;
        MapHooks::get().gateClosed = [closed](int) { return closed; };
        openMap();
        // The count keeps running from case to case, so only the difference says what this tap
        // did.
        const int adsBefore = platform::PlatformBridge::getInstance().interstitialsShown();
        tap(map()->getLevelButton(c.tap));
        // The tap shows one interstitial even where no dialog opens.
        EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), adsBefore + 1) << c.what;
        auto* lock = dialogOn<LockLevel>();
        auto* start = dialogOn<StartLevel>();
        const int opened = lock ? 2 : start ? 1 : 0;
        EXPECT_EQ(opened, c.opens) << c.what;
        if (start) {
            EXPECT_EQ(start->getLevel(), c.tap) << c.what;
            EXPECT_EQ(dc().getCurrLevel(), c.tap) << c.what;
        }
    }
}

TEST_F(MapButtonsTest, AClosedGateKeepsTheLevelGreyAndTheAvatarAtTheGate) {
    reach(13);
    MapHooks::get().gateClosed = [](int level) { return level == 13; };
    SelectLevel* m = openMap();
    EXPECT_EQ(pictureOf(13), "Map/n_level.png");
    // Gives a late move of the avatar or a late dialog time to happen before the checks that
    // neither did.
    seconds(2.f);
    // The marker's number is the gate's: level 13 belongs to gate 1.
    eng::Node* marker = m->getScrollView()->getInnerContainer()->getChildByName("Button_difficulty1");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(m->getAvatar()->getPosition(),
              marker->getPosition() + eng::Vec2(15, marker->getContentSize().height + 5));
    EXPECT_EQ(dialogOn<StartLevel>(), nullptr);
}

}  // namespace
