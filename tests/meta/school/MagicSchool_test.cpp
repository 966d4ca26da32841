/*
 * Drives the school dialog through its buttons and checks the store, the brew state and the
 * pictures after each tap. Starting a brew takes bubbles, shows the brewing panel and counts down
 * 1800 seconds. A finished brew credits the potion, hides the panel and gives the button another
 * picture. The bubble and coin cases come in pairs, one unit short of a price and exactly at it.
 */
#include "src/meta/school/MagicSchool.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "tests/meta/school/SchoolFixture.h"

namespace {

using school::BrewState;

// A null node or one that is no button gives an empty name, so a wrong widget fails the comparison
// instead of crashing the test.
std::string buttonPicture(eng::Node* node) {
    auto* button = dynamic_cast<eng::ui::Button*>(node);
    return button ? button->getNormalPicture().name : std::string();
}

struct StartCase {
    int red;
    const char* picture;
    BrewState after;
    int redLeft;
};

class SchoolStartTest : public SchoolTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SchoolStartTest, TheRedButtonBrewsOnlyWithEnoughBubbles) {
    const StartCase c = GetParam();
    dc().setRedNum(c.red);
    MagicSchool* s = openSchool();
    EXPECT_EQ(buttonPicture(find(s, "red_button")), c.picture);
    // The panel is checked before the tap too, so its appearance afterwards is known to come from
    // the new brew.
    EXPECT_FALSE(find(s, "potion_layer")->isVisible());
    tapNamed(s, "red_button");
    EXPECT_EQ(state(), c.after);
    EXPECT_EQ(dc().getRedNum(), c.redLeft);
    EXPECT_EQ(find(s, "potion_layer")->isVisible(), c.after == BrewState::Brewing);
}

// Red costs 80 bubbles. With 79 the button is grey and a tap changes nothing; with 80 the brew
// starts and none are left.
INSTANTIATE_TEST_SUITE_P(
    Bubbles, SchoolStartTest,
    ::testing::Values(StartCase{79, "UI_Layout/UI/production_gray.png", BrewState::Idle, 79},
                      StartCase{80, "UI_Layout/UI/shengchan.png", BrewState::Brewing, 0}));

TEST_F(SchoolTest, AnotherPotionWhileRedBrewsOnlyOpensTheRedExplanation) {
    dc().setRedNum(80);
    // 200 is more than a yellow brew needs, so the refusal can only come from the running red one.
    dc().setYellowNum(200);
    MagicSchool* s = openSchool();
    tapNamed(s, "red_button");
    tapNamed(s, "yellow_button");
    ASSERT_NE(explainOnMap(), nullptr);
    EXPECT_EQ(explainOnMap()->getIndex(), 0);
    EXPECT_EQ(school::MagicBrew::brewing(), 0);
    EXPECT_EQ(dc().getYellowNum(), 200);
}

TEST_F(SchoolTest, TheBrewingPanelCountsDownAndTheBrewFinishesOnTheTickAfterItsTime) {
    dc().setRedNum(80);
    MagicSchool* s = openSchool();
    tapNamed(s, "red_button");
    // One second before the end of the 1800, the panel must read 00:00:01 and no potion may be
    // given yet.
    later(1799);
    seconds(0.2f);
    auto* clock = dynamic_cast<eng::ui::TextBMFont*>(find(s, "magicTimeFnt"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getString(), "00:00:01");
    EXPECT_EQ(state(), BrewState::Brewing);
    later(1);
    // A tenth of a second is one tick of the school, so the first check at the full time has to
    // finish the brew.
    seconds(0.1f);
    EXPECT_EQ(state(), BrewState::Finished);
    EXPECT_EQ(dc().getMagic1(), 1);
    EXPECT_FALSE(find(s, "potion_layer")->isVisible());
    EXPECT_EQ(buttonPicture(find(s, "red_button")), "UI_Layout/UI/shiyong.png");
}

struct FastWinCase {
    int coins;
    int coinsAfter;
    int held;
};

class SchoolFastWinTest : public SchoolTest, public ::testing::WithParamInterface<FastWinCase> {};

TEST_P(SchoolFastWinTest, FinishNowTakesTheBluePriceOrNothing) {
    const FastWinCase c = GetParam();
    dc().setGold(c.coins);
    // The blue brew is only 10 seconds old. Index 2 is counted in the store as Magic3, as indices
    // start at 0.
    brewing(2, 10);
    MagicSchool* s = openSchool();
    tapNamed(s, "Fast_win");
    EXPECT_EQ(dc().getGold(), c.coinsAfter);
    EXPECT_EQ(dc().getMagic3(), c.held);
    // Unlike the explanation, the school opens no coin shop when the coins are short.
    EXPECT_EQ(map_->coinShops, 0);
}

// The blue price is 4000 coins: exactly 4000 buys the potion, and 3999 stay as they are.
INSTANTIATE_TEST_SUITE_P(Coins, SchoolFastWinTest,
                         ::testing::Values(FastWinCase{4000, 0, 1}, FastWinCase{3999, 3999, 0}));

}  // namespace
