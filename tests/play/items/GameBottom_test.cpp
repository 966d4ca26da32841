// The bottom bar: what each button shows for its stock and introduction,
// and the idle wiggle that waits 10 s and never plays while a ball is loaded.
#include "src/play/items/GameBottom.h"

#include <gtest/gtest.h>

#include "play/items/ItemsFixture.h"

namespace {

// An item's introduction and stock, then which parts of the bar must be visible for them.
struct BarCase {
    const char* name;
    bool introduced;
    int stock;
    bool button, count, buyMark, locks;
};

// The last row has two in stock on purpose: without the introduction the stock must not show,
// neither as a count nor as a button.
const BarCase kCases[] = {
    {"InStockShowsTheCount", true, 2, true, true, false, false},
    {"EmptyShowsTheBuyMark", true, 0, true, false, true, false},
    {"NotIntroducedShowsOnlyTheLocks", false, 2, false, false, false, true},
};

class GameBottomTest : public ItemsTest, public ::testing::WithParamInterface<BarCase> {
protected:
    // A name that isn't in the layout fails the test and counts as hidden, so a renamed node can't
    // pass as a part that is rightly not shown.
    static bool shown(const eng::Node& root, const char* name) {
        const eng::Node* n = root.findDescendantByName(name);
        EXPECT_NE(n, nullptr) << name;
        return n && n->isVisible();
    }
};

TEST_P(GameBottomTest, ShowsTheButtonTheCountTheBuyMarkOrTheLocks) {
    const BarCase& c = GetParam();
    // Comes before the bar is created, so the bar is built from these values. Passing false only
    // skips the introduction; the flag is already off because the fixture's SetUp clears it.
    give(1, c.stock, c.introduced);
    eng::RefPtr<GameBottom> bar = GameBottom::create({720.f, 1280.f});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(shown(*bar, "Button_fire"), c.button);
    // Without the introduction the button must be disabled as well as hidden.
    EXPECT_EQ(bar->button(1)->isEnabled(), c.button);
    EXPECT_EQ(shown(*bar, "AtlasLabel_number_fire"), c.count);
    EXPECT_EQ(shown(*bar, "Image_number_fire"), c.count);
    EXPECT_EQ(shown(*bar, "Button_Buy_fire"), c.buyMark);
    EXPECT_EQ(shown(*bar, "Image_lock_1"), c.locks);
    EXPECT_EQ(shown(*bar, "Image_lock_1_day"), c.locks);
}

INSTANTIATE_TEST_SUITE_P(Stocks, GameBottomTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class IdleWiggleTest : public ItemsTest {
protected:
    // A wiggle is recognised by a running action on the button. Tags start at 0, so the default of
    // -1 leaves no button out.
    static bool anyPulsing(const GameScene& play, int except = -1) {
        for (int tag = 0; tag < ItemStock::kTags; ++tag)
            if (tag != except && play.gameBottom()->button(tag)->getNumberOfRunningActions() > 0) return true;
        return false;
    }
    // Whether any button but `except` pulses in one of the next `n` frames.
    static bool pulsesWithin(const GameScene& play, int n, int except = -1) {
        // Checks after every frame, since a pulse may be over by the end of the span; it returns
        // at the first one, so fewer than `n` frames may have run.
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (anyPulsing(play, except)) return true;
        }
        return false;
    }
};

TEST_F(IdleWiggleTest, AnIntroducedButtonWigglesAfterTenIdleSeconds) {
    give(0, 1);
    GameScene& play = open(kFullRows);
    // At 40 frames a second this is 8.75 s, short of the 10 s even with the few frames that open()
    // has already run. The next loop allows up to 100 more, which reaches past the mark.
    for (int n = 0; n < 350; ++n) {
        frames(1);
        ASSERT_FALSE(anyPulsing(play)) << "frame " << n;
    }
    bool pulsed = false;
    for (int n = 0; n < 100 && !pulsed; ++n) {
        frames(1);
        pulsed = play.gameBottom()->button(0)->getNumberOfRunningActions() > 0;
    }
    EXPECT_TRUE(pulsed) << "a little after 10 s (400 frames) of play";
}

TEST_F(IdleWiggleTest, NothingElseWigglesWhileABallIsLoaded) {
    give(0, 1);
    give(1, 1);
    GameScene& play = open(kFullRows);
    play.Buy_GameLayer_item(1, false);
    // 500 frames are 12.5 s, long enough for the introduced button 0 to wiggle if the loaded ball
    // didn't hold it back. Button 1 is left out because it pulses for its own ball.
    EXPECT_FALSE(pulsesWithin(play, 500, 1)) << "only the loaded ball's button pulses";
}

// No give() call here, so every introduction stays as SetUp left it, and the same 12.5 s must pass
// without a pulse.
TEST_F(IdleWiggleTest, WithNoItemIntroducedNothingWiggles) {
    GameScene& play = open(kFullRows);
    EXPECT_FALSE(pulsesWithin(play, 500));
}

}  // namespace
