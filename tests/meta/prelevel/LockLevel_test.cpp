/*
 * Exercises the potion choice of the pre-level dialog: which potion is chosen on opening, how taps
 * change it, and how a brew in progress is shown and completed. Stock, brew state and brew start
 * time go into the store before the dialog is created, and the dialog then follows the pinned wall
 * clock frame by frame. Potions are chosen by numbers from 1, with 0 for none, whereas the brewing
 * item is stored as an index from 0.
 */
#include "src/meta/LockLevel.h"

#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "tests/meta/prelevel/PreLevelFixture.h"

namespace {

class LockLevelTest : public PreLevelTest {
protected:
    void SetUp() override {
        PreLevelTest::SetUp();
        dc().setLockMagic(true);
        // A new player holds one of each potion.
        dc().setMagic1(0);
        dc().setMagic2(0);
        dc().setMagic3(0);
    }
    void TearDown() override {
        // The maker is static and outlives the dialog. A test may install one that captures a
        // local variable by reference, so it must be cleared before the next test.
        LockLevel::setExplainMaker(nullptr);
        PreLevelTest::TearDown();
    }
    LockLevel* openLock(int level = 40) { return open(LockLevel::createLevel(level)); }
    static std::string pictureOf(eng::Node* node) {
        auto* image = dynamic_cast<eng::ui::ImageView*>(node);
        return image ? image->getPicture().name : std::string();
    }
    // A missing node or one of another type yields an empty string, so a comparison with expected
    // text fails instead of crashing.
    static std::string textOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::ui::TextBMFont*>(node);
        return label ? label->getString() : std::string();
    }
};

TEST_F(LockLevelTest, TheOnlyPotionInStockIsChosenAndTakenAlong) {
    dc().setMagic2(1);
    LockLevel* dialog = openLock(41);
    EXPECT_EQ(dialog->getName(), "LockLevel");
    EXPECT_EQ(dialog->getChosenPotion(), 2);
    EXPECT_TRUE(find(dialog, "yellow_choice")->isVisible());
    EXPECT_EQ(pictureOf(find(dialog, "red_image")), "UI_Layout/UI/bottle/Empty_red_image.png");
    EXPECT_EQ(pictureOf(find(dialog, "yellow_Image")), "UI_Layout/UI/Lock/level_yellow.png");

    // 0.6 s is 24 frames at 40 per second, on top of the 12 that open() ran; a start tap made too
    // early would be ignored.
    seconds(0.6f);
    tapNamed(dialog, "star_button");
    frames(1);
    EXPECT_EQ(dc().startItem, 2);
    EXPECT_EQ(dc().getMagic2(), 0);
}

TEST_F(LockLevelTest, TappingPotionsChoosesAtMostOne) {
    dc().setMagic1(1);
    dc().setMagic3(1);
    LockLevel* dialog = openLock();
    tapNamed(dialog, "red_magic");
    // With two potions in stock either may be pre-chosen. If it was blue, the first tap switched
    // to red; if it was red, that tap cleared the choice and a second one brings it back.
    if (dialog->getChosenPotion() != 1) tapNamed(dialog, "red_magic");
    ASSERT_EQ(dialog->getChosenPotion(), 1);
    tapNamed(dialog, "blue_magic");
    EXPECT_EQ(dialog->getChosenPotion(), 3);
    EXPECT_FALSE(find(dialog, "red_choice")->isVisible());
    tapNamed(dialog, "blue_magic");
    EXPECT_EQ(dialog->getChosenPotion(), 0);
}

TEST_F(LockLevelTest, WithMagicLockedNoPotionIsPreChosen) {
    // Despite its name, the flag set to true makes potions available and false locks them.
    dc().setLockMagic(false);
    dc().setMagic1(1);
    EXPECT_EQ(openLock()->getChosenPotion(), 0);
}

TEST_F(LockLevelTest, HelpOpensTheBrewingPotionForAnEmptySlot) {
    std::vector<int> opened;
    LockLevel::setExplainMaker([&opened](int index) {
        opened.push_back(index);
        return eng::Node::create();
    });
    dc().setItemMagic(2);
    dc().setMagicState(1);
    dc().setStartMagic(kNow);
    LockLevel* dialog = openLock();
    tapNamed(dialog, "Button_red_help");
    tapNamed(dialog, "yellow_magic");
    // Both taps report index 2, the brewing potion, although they were made on the red help button
    // and the yellow slot.
    EXPECT_EQ(opened, (std::vector<int>{2, 2}));
}

TEST_F(LockLevelTest, ABrewShowsItsTimeAndFinishesInTheDialog) {
    dc().setItemMagic(0);
    dc().setMagicState(1);
    // 1790 s of the brew have passed and 10 s remain, so a full brew takes 1800 s. Advancing the
    // clock by 10 ends it while the dialog is open, which adds the potion to the stock and chooses
    // it without a tap.
    dc().setStartMagic(kNow - 1790);
    LockLevel* dialog = openLock();
    frames(1);
    EXPECT_TRUE(find(dialog, "red_brew")->isVisible());
    EXPECT_EQ(textOf(find(dialog, "red_brew_time")), "00:00:10");
    EXPECT_EQ(pictureOf(find(dialog, "red_image")), "UI_Layout/UI/bottle/Empty_red_image.png");
    EXPECT_EQ(dialog->getChosenPotion(), 0);

    eng::WallClock::advance(10);
    frames(1);
    EXPECT_EQ(dc().getMagicState(), 2);
    EXPECT_EQ(dc().getMagic1(), 1);
    EXPECT_FALSE(find(dialog, "red_brew")->isVisible());
    EXPECT_EQ(dialog->getChosenPotion(), 1);
    EXPECT_TRUE(find(dialog, "red_frame")->isVisible());
}

TEST_F(LockLevelTest, BoosterCountsUseTheBitmapLabels) {
    dc().setLockLava(true);
    dc().setLavaNum(4);
    LockLevel* dialog = openLock();
    EXPECT_EQ(textOf(find(dialog, "prop2_num_fnt")), "4");
}

}  // namespace
