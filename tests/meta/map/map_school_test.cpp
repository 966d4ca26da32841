// The magic school on the real map: shown by itself once at level 35, and
// leaving for the pre-level dialog when a held potion's button is tapped.
#include <gtest/gtest.h>

#include "engine/ui/Helper.h"
#include "src/meta/StartLevel.h"
#include "src/meta/school/MagicSchool.h"
#include "src/meta/school/SchoolHooks.h"
#include "tests/meta/map/MapFixture.h"

namespace {

// Runs with the real school dialogs registered, where the map screen tests put named stubs into
// the hooks. What is tested is therefore the map, the school and the pre-level dialog working
// together.
class MapSchoolTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        school::registerSchoolDialogs();
    }
    // Looks through the map's direct children and returns the first match, or null. It cannot tell
    // one dialog from two, which is why the tests that care about duplicates count for themselves.
    static StartLevel* preLevelDialog() {
        for (const auto& child : map()->getChildren())
            if (auto* d = dynamic_cast<StartLevel*>(child.get())) return d;
        return nullptr;
    }
    // Searches below the school only, so a widget of the same name elsewhere on the map is not
    // picked up. The result is null while the school is not open.
    static eng::Node* schoolWidget(const char* name) {
        eng::Node* school = map()->getChildByName("MagicSchool");
        return school ? eng::ui::Helper::seekNodeByName(school, name) : nullptr;
    }
};

TEST_F(MapSchoolTest, LevelThirtyFiveShowsTheSchoolOnceThenThePreLevelDialog) {
    reach(35, 34);
    dc().setCurrLevel(35);
    // The first pass meets the school and has to close it; the second must go straight to the
    // pre-level dialog. Both passes end in the same checks for level 35.
    for (int opening = 0; opening < 2; ++opening) {
        dc().setShowStart(true);
        openMap();
        seconds(1.7f);
        if (opening == 0) {
            ASSERT_NE(map()->getChildByName("MagicSchool"), nullptr);
            EXPECT_EQ(preLevelDialog(), nullptr);
            seconds(0.5f);
            tap(schoolWidget("close"));
            EXPECT_TRUE(dc().isShowMagic());
        }
        EXPECT_EQ(map()->getChildByName("MagicSchool"), nullptr) << opening;
        ASSERT_NE(preLevelDialog(), nullptr) << opening;
        EXPECT_EQ(preLevelDialog()->getLevel(), 35);
    }
}

TEST_F(MapSchoolTest, AHeldPotionsButtonLeavesForThePreLevelDialogOfTheRevealedLevel) {
    reach(42, 41);
    // Marks the school's first showing as done, so here it opens through its button on the map and
    // not by itself.
    dc().setShowMagic(true);
    dc().setMagic1(0);
    // Of the two potion counts set here only this one is above zero, and it goes with
    // `blue_button`. It is still 1 at the end, so leaving for the level does not use the potion
    // up.
    dc().setMagic3(1);
    openMap();
    tap(eng::ui::Helper::seekNodeByName(map()->getLayoutRoot(), "magic_school"));
    seconds(0.5f);
    tap(schoolWidget("blue_button"));
    frames(1);
    EXPECT_EQ(map()->getChildByName("MagicSchool"), nullptr);
    EXPECT_EQ(map()->getChildByName("MagicExplain"), nullptr);
    ASSERT_NE(preLevelDialog(), nullptr);
    // Level 42 is unlocked but only 41 has been revealed on the map, and the dialog goes by the
    // revealed one.
    EXPECT_EQ(preLevelDialog()->getLevel(), 41);
    EXPECT_EQ(dc().getMagic3(), 1);
}

// The school's own first-showing close must not open a second pre-level
// dialog on top of the one the held potion leads to.
TEST_F(MapSchoolTest, LeavingTheFirstShowingForALevelOpensOnePreLevelDialog) {
    reach(35, 34);
    dc().setCurrLevel(35);
    dc().setShowStart(true);
    openMap();
    seconds(2.2f);
    ASSERT_NE(map()->getChildByName("MagicSchool"), nullptr);
    tap(schoolWidget("red_button"));
    frames(1);
    int dialogs = 0;
    for (const auto& child : map()->getChildren())
        dialogs += dynamic_cast<StartLevel*>(child.get()) != nullptr;
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(dc().isShowMagic());
}

TEST_F(MapSchoolTest, UsingAHeldPotionFromThePreLevelDialogsHelpLeavesOnePreLevelDialog) {
    // Three different levels tell the outcomes apart: 42 is unlocked, 40 is revealed and the first
    // dialog is opened for 38. Ending at 40 shows that the potion led to a dialog for the revealed
    // level and that the one for 38 did not simply stay.
    reach(42, 40);
    dc().setShowMagic(true);
    dc().setLockMagic(true);
    dc().setMagic1(1);
    openMap();
    map()->Show_StartLevelByLevel(38);
    seconds(0.5f);
    StartLevel* first = preLevelDialog();
    ASSERT_NE(first, nullptr);
    tap(eng::ui::Helper::seekNodeByName(first, "Button_red_help"));
    eng::Node* explain = map()->getChildByName("MagicExplain");
    ASSERT_NE(explain, nullptr);
    seconds(0.5f);
    tap(eng::ui::Helper::seekNodeByName(explain, "red_button_5"));
    frames(1);
    int dialogs = 0;
    for (const auto& child : map()->getChildren())
        dialogs += dynamic_cast<StartLevel*>(child.get()) != nullptr;
    EXPECT_EQ(dialogs, 1);
    // The dialog is looked up again because `first` may have been removed by now and must not be
    // used.
    ASSERT_NE(preLevelDialog(), nullptr);
    EXPECT_EQ(preLevelDialog()->getLevel(), 40);
    EXPECT_EQ(map()->getChildByName("MagicExplain"), nullptr);
}

}  // namespace
