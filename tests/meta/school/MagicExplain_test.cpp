/*
 * Checks the explanation dialog of a potion: which button it shows, what its taps cost, and how it
 * behaves when a brew runs or ends while it is open. The tests set bubbles and coins in the store,
 * backdate a brew with the fixture's brewing(), then tap and read the store and MagicBrew again. A
 * brew lasts 1800 seconds, and most cases sit just before or after that end. The last tests
 * compare the screens that finish a due brew and open the explanation from the pre-level dialog.
 */
#include "src/meta/school/MagicExplain.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/meta/school/SchoolFixture.h"

namespace {

using school::BrewState;

TEST_F(SchoolTest, ExplanationShowsOnlyItsOwnProductionButton) {
    MagicExplain* e = openExplain(1);
    EXPECT_FALSE(find(e, "red_button_5")->isVisible());
    EXPECT_TRUE(find(e, "yellow_button")->isVisible());
    EXPECT_FALSE(find(e, "blue_button")->isVisible());
    // Potions are numbered 0 for red, 1 for yellow and 2 for blue; 3 is the first number past them
    // and gives no dialog.
    EXPECT_EQ(MagicExplain::CreateExplain(3), nullptr);
}

struct HurryCase {
    int coins;
    int coinsAfter;
    int held;
    int coinShops;
};

class ExplainHurryTest : public SchoolTest, public ::testing::WithParamInterface<HurryCase> {};

TEST_P(ExplainHurryTest, FinishNowPaysTheRedPriceOrOpensTheCoinShop) {
    const HurryCase c = GetParam();
    dc().setGold(c.coins);
    // The brew is 60 seconds old, so 1740 seconds remain and finishing early still has a price.
    brewing(0, 60);
    MagicExplain* e = openExplain(0);
    EXPECT_TRUE(find(e, "Image_red_gold")->isVisible());
    tapNamed(e, "red_button_5");
    EXPECT_EQ(dc().getGold(), c.coinsAfter);
    EXPECT_EQ(dc().getMagic1(), c.held);
    EXPECT_EQ(map_->coinShops, c.coinShops);
}

// The red price is 2000 coins: exactly 2000 leaves none and gives the potion, while 1999 is left
// untouched and opens the shop instead.
INSTANTIATE_TEST_SUITE_P(Coins, ExplainHurryTest,
                         ::testing::Values(HurryCase{2000, 0, 1, 0}, HurryCase{1999, 1999, 0, 1}));

// The dialog was opened while the brew ran; the tap comes after its end.
TEST_F(SchoolTest, AnExplanationLeftOpenPastTheEndDoesNotChargeForTheFinishedBrew) {
    dc().setGold(5000);
    // The brew is 1700 seconds old when the dialog opens and 1900 after the clock moves, which is
    // past its 1800.
    brewing(0, 1700);
    MagicExplain* e = openExplain(0);
    ASSERT_EQ(state(), BrewState::Brewing);
    later(200);
    seconds(0.2f);
    // There are coins enough to pay, so an unchanged balance shows that the tap took the brew as
    // finished. The potion is credited once, by time alone.
    tapNamed(e, "red_button_5");
    EXPECT_EQ(dc().getGold(), 5000);
    EXPECT_EQ(dc().getMagic1(), 1);
    EXPECT_EQ(state(), BrewState::Finished);
    EXPECT_EQ(map_->coinShops, 0);
}

TEST_F(SchoolTest, AnotherPotionsTapAfterTheBrewRanOutStartsItsOwnBrew) {
    // A yellow brew costs 160 bubbles, so this pays for exactly one.
    dc().setYellowNum(160);
    brewing(0, 1700);
    MagicExplain* e = openExplain(1);
    later(200);
    tapNamed(e, "yellow_button");
    // One tap has to do both: credit the overdue red potion first, then start the yellow brew in
    // the slot it frees.
    EXPECT_EQ(dc().getMagic1(), 1);
    EXPECT_EQ(school::MagicBrew::brewing(), 1);
    EXPECT_EQ(dc().getYellowNum(), 0);
}

// The replaced field tells whether the tap swaps the yellow explanation for the red one.
struct WhileRedCase {
    int yellow;
    bool replaced;
};

class ExplainWhileRedTest : public SchoolTest, public ::testing::WithParamInterface<WhileRedCase> {};

TEST_P(ExplainWhileRedTest, TheYellowButtonWhileRedBrews) {
    const WhileRedCase c = GetParam();
    dc().setYellowNum(c.yellow);
    brewing(0, 60);
    openExplain(1);
    // The dialog is looked up by name before and after the tap and no pointer is kept, because the
    // tap may replace it.
    tapNamed(explainOnMap(), "yellow_button");
    frames(1);
    ASSERT_NE(explainOnMap(), nullptr);
    EXPECT_EQ(explainOnMap()->getIndex(), c.replaced ? 0 : 1);
    EXPECT_EQ(dc().getYellowNum(), c.yellow);
    EXPECT_EQ(school::MagicBrew::brewing(), 0);
}

// 100 bubbles are too few for yellow, so its explanation stays. 160 are enough, but red is
// brewing, so the red explanation comes instead; neither case spends a bubble.
INSTANTIATE_TEST_SUITE_P(Bubbles, ExplainWhileRedTest,
                         ::testing::Values(WhileRedCase{100, false}, WhileRedCase{160, true}));

TEST_F(SchoolTest, ExplanationStartsABrewWhenNothingBrews) {
    dc().setBlueNum(250);
    MagicExplain* e = openExplain(2);
    tapNamed(e, "blue_button");
    EXPECT_EQ(school::MagicBrew::brewing(), 2);
    // Blue costs 200 of the 250 bubbles.
    EXPECT_EQ(dc().getBlueNum(), 50);
    EXPECT_TRUE(find(e, "Panel_timeless")->isVisible());
}

// Each screen that follows the brew finishes it at the first check at or
// after its end: the school's 0.1 s tick, the pre-level dialog's frame, the
// explanation's opening.
struct ScreenCase {
    const char* name;
    // A function and not a node, because the case table is built when the tests are registered,
    // before the fixture has set anything up.
    std::function<eng::RefPtr<eng::Node>()> make;
};

class BrewCheckTest : public SchoolTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BrewCheckTest, ARedBrewFinishesAtItsEnd) {
    brewing(0, 1799);
    open(GetParam().make());
    seconds(0.1f);
    EXPECT_EQ(state(), BrewState::Brewing);
    EXPECT_EQ(dc().getMagic1(), 0);
    later(1);
    // The explanation looks at the brew only when it opens, so it is opened again. The other two
    // screens notice the end by themselves while they stay open.
    if (std::string(GetParam().name) == "explanation") open(GetParam().make());
    seconds(0.1f);
    EXPECT_EQ(state(), BrewState::Finished);
    EXPECT_EQ(dc().getMagic1(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BrewCheckTest,
    ::testing::Values(
        ScreenCase{"school", [] { return eng::RefPtr<eng::Node>(MagicSchool::create()); }},
        ScreenCase{"prelevel", [] { return eng::RefPtr<eng::Node>(LockLevel::createLevel(40)); }},
        ScreenCase{"explanation", [] { return eng::RefPtr<eng::Node>(MagicExplain::CreateExplain(1)); }}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(SchoolTest, ThePreLevelDialogsPotionHelpOpensTheExplanation) {
    LockLevel* lock = open(LockLevel::createLevel(40));
    tapNamed(lock, "Button_yellow_help");
    ASSERT_NE(explainOnMap(), nullptr);
    EXPECT_EQ(explainOnMap()->getIndex(), 1);
}

}  // namespace
