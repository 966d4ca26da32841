// The level gates on the map: the gate dialog, its countdown and payment,
// the due check and the markers.
#include <gtest/gtest.h>

#include "engine/ui/Helper.h"
#include "src/common/RecieveFromAndroid.h"
#include "src/meta/AndroidLockLevel.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/GateRules.h"
#include "src/meta/MapGates.h"
#include "src/meta/StartLevel.h"
#include "tests/meta/rewards/RewardsFixture.h"

namespace {

// Plays the gate of level 13, which is gate 1, on the real map with a clock the tests move by
// hand.
class LevelGatesTest : public RewardsTest {
protected:
    // Won level 12: 13 is unlocked and its gate timer starts now. The game
    // state is made anew, so it reads the flags the store holds.
    void winLevel12() {
        reach(12);
        BubbleDataCenter::createInstance();
        // The tests with loops call this once a round, and the round before may have opened or
        // shown the gate. Both flags have to go, or the dialog would not open by itself again.
        dc().clearLockFlag(1);
        dc().clearLockShowFlag(1);
        dc().levelUnlock();
        ASSERT_EQ(dc().getLevelLock(), 13);
        // The times expected below are counted from kEpoch, so a round that moved the clock has to
        // put it back before the next one.
        ASSERT_EQ(dc().getLockTime(), kEpoch);
    }
    SelectLevel* openAndSettle() {
        SelectLevel* m = openMap();
        // Gives the map time to open the gate dialog by itself.
        seconds(0.5f);
        return m;
    }
};

TEST_F(LevelGatesTest, TheGateDialogOpensByItselfOnceAndTheGateOpensSixHoursLater) {
    winLevel12();
    openAndSettle();
    ASSERT_NE(dialogOn<AndroidLockLevel>(), nullptr);
    EXPECT_EQ(dialogOn<AndroidLockLevel>()->getGate(), 1);
    EXPECT_TRUE(dc().getLockShowFlag(1));
    dialogOn<AndroidLockLevel>()->removeFromParent();
    frames(1);
    tap(map()->getLevelButton(13));
    EXPECT_EQ(dialogOn<StartLevel>(), nullptr) << "a closed gate level does not start";

    // A newly opened map finds the show flag set by the first one and leaves the dialog closed,
    // although the gate is still shut.
    openAndSettle();
    EXPECT_EQ(dialogOn<AndroidLockLevel>(), nullptr) << "shown by itself once only";

    // Stops one second short of the six hours. The next step adds that second, and the gate has to
    // open exactly there.
    later(GateRules::kPeriod - 1);
    seconds(0.5f);
    EXPECT_FALSE(dc().getLockFlag(1));
    later(1);
    // Longer than the other waits, because the level is revealed on the map after the gate has
    // opened.
    seconds(2.f);
    EXPECT_TRUE(dc().getLockFlag(1));
    EXPECT_EQ(map()->getRevealedLevel(), 13);
    tap(map()->getLevelButton(13));
    ASSERT_NE(dialogOn<StartLevel>(), nullptr);
    EXPECT_EQ(dialogOn<StartLevel>()->getLevel(), 13);
}

TEST_F(LevelGatesTest, TheOpenDialogClosesByItselfAtTheSixHourMark) {
    winLevel12();
    openAndSettle();
    AndroidLockLevel* gate = dialogOn<AndroidLockLevel>();
    ASSERT_NE(gate, nullptr);
    // Leaves 3661 seconds, which is 1 hour, 1 minute and 1 second, so a mix-up between the three
    // numbers or a wrong remainder would show.
    later(GateRules::kPeriod - 3661);
    frames(1);
    EXPECT_EQ(gate->getHours(), 1);
    EXPECT_EQ(gate->getMinutes(), 1);
    EXPECT_EQ(gate->getSeconds(), 1);
    later(3661);
    frames(1);
    EXPECT_EQ(dialogOn<AndroidLockLevel>(), nullptr);
    EXPECT_TRUE(dc().getLockFlag(1));
    // Opening the gate also moves the stored time to the moment it opened.
    EXPECT_EQ(dc().getLockTime(), kEpoch + GateRules::kPeriod);
}

// With the old timer kept, three days back would mean a wait of 78 hours. The dialog instead
// stores the new, earlier time as the start and counts from six hours again.
TEST_F(LevelGatesTest, AClockSetBackRestartsTheDialogsCountdownNeverPastSixHours) {
    winLevel12();
    openAndSettle();
    AndroidLockLevel* gate = dialogOn<AndroidLockLevel>();
    ASSERT_NE(gate, nullptr);
    later(-3 * 86400);
    frames(1);
    EXPECT_EQ(gate->getHours(), 6);
    EXPECT_EQ(gate->getMinutes(), 0);
    EXPECT_EQ(dc().getLockTime(), kEpoch - 3 * 86400);
    EXPECT_FALSE(dc().getLockFlag(1));
}

TEST_F(LevelGatesTest, PayingOpensTheGateOnlyWithEnoughCoins) {
    struct Case {
        int coins;
        bool opens;
        int coinsAfter;
    };
    // The price is 6000 coins: the exact sum leaves 0, one coin less changes nothing, and 9000
    // leaves 3000.
    for (const Case c : {Case{6000, true, 0}, Case{5999, false, 5999}, Case{9000, true, 3000}}) {
        winLevel12();
        dc().setGold(c.coins);
        openAndSettle();
        AndroidLockLevel* gate = dialogOn<AndroidLockLevel>();
        ASSERT_NE(gate, nullptr) << c.coins;
        gate->pay();
        frames(1);
        EXPECT_EQ(dc().getGold(), c.coinsAfter) << c.coins;
        EXPECT_EQ(dc().getLockFlag(1), c.opens) << c.coins;
        // Without enough coins the gate dialog stays open and the coin shop joins it; after paying
        // neither is there.
        EXPECT_EQ(dialogOn<AndroidLockLevel>() != nullptr, !c.opens) << c.coins;
        EXPECT_EQ(dialogOn<BuyCoin>() != nullptr, !c.opens) << c.coins;
        if (c.opens) {
            seconds(2.f);
            EXPECT_EQ(map()->getRevealedLevel(), 13) << c.coins;
        }
    }
}

TEST_F(LevelGatesTest, TheShareMessageOpensTheGateOnlyWithTheDialogOpen) {
    for (const bool withDialog : {false, true}) {
        winLevel12();
        // Marking the dialog as already shown keeps the map from opening it by itself, which gives
        // the round without a dialog.
        if (!withDialog) dc().setLockShowFlag(1);
        openAndSettle();
        ASSERT_EQ(dialogOn<AndroidLockLevel>() != nullptr, withDialog);
        dialogOn<RecieveFromAndroid>()->receiveFromJava("Share_back_Lock");
        seconds(0.3f);
        EXPECT_EQ(dc().getLockFlag(1), withDialog);
        // Holds in both rounds: the dialog either was never there or closed when the message
        // opened the gate.
        EXPECT_EQ(dialogOn<AndroidLockLevel>(), nullptr);
    }
}

TEST_F(LevelGatesTest, MarkersAtLevel50WithGate2OpenAndGate3Closed) {
    // The same position as the level 50 row in the GateRules cases, here checked on the real
    // layout.
    reach(50);
    dc().setLockFlag(1);
    dc().setLockFlag(2);
    SelectLevel* m = openMap();
    auto marker = [m](int n) {
        return widget(m->getLayoutRoot(), ("Button_difficulty" + std::to_string(n)).c_str());
    };
    for (int n = 1; n <= 10; ++n) {
        ASSERT_NE(marker(n), nullptr) << n;
        // Tags run from 5000 for marker 1 to 5009 for marker 10.
        EXPECT_EQ(marker(n)->getTag(), 4999 + n) << n;
        EXPECT_EQ(marker(n)->isVisible(), n >= 3) << n;
        // The marker under the jar stays visible but fully transparent: the jar is a separate node
        // drawn in its place.
        EXPECT_EQ(marker(n)->getOpacity(), n == 3 ? 0 : 255) << n;
    }
    EXPECT_NE(m->getScrollView()->getInnerContainer()->getChildByName("MapGates_jar"), nullptr);
}

// The gate can open through the map's tick, the dialog's countdown or a payment, and each path has
// to refresh the markers on the map that is already open.
TEST_F(LevelGatesTest, AGateOpenedOnTheMapLosesItsJarToTheNextGateAtOnce) {
    struct Case {
        const char* how;
        bool dialogOpen;
        int64_t wait;  // seconds until the gate opens by itself; 0: paid for
    };
    const Case cases[] = {
        {"by itself on a map tick", false, GateRules::kPeriod},
        {"by itself in the dialog's countdown", true, GateRules::kPeriod},
        {"paid for in the dialog", true, 0},
    };
    for (const Case& c : cases) {
        winLevel12();
        SelectLevel* m = openAndSettle();
        AndroidLockLevel* gate = dialogOn<AndroidLockLevel>();
        ASSERT_NE(gate, nullptr) << c.how;
        if (!c.dialogOpen) {
            gate->removeFromParent();
            // The dialog is gone from the map, so the pointer must not be used again. Only the
            // paid case needs it, and there the dialog stays open.
            gate = nullptr;
        }
        auto marker = [m](int n) {
            return widget(m->getLayoutRoot(), ("Button_difficulty" + std::to_string(n)).c_str());
        };
        eng::Node* inner = m->getScrollView()->getInnerContainer();
        ASSERT_NE(inner->getChildByName("MapGates_jar"), nullptr) << c.how;
        // Before the gate opens, the jar stands exactly where marker 1 is.
        EXPECT_EQ(inner->getChildByName("MapGates_jar")->getPosition(), marker(1)->getPosition()) << c.how;

        if (c.wait) {
            later(c.wait);
        } else {
            dc().setGold(GateRules::kPrice);
            gate->pay();
        }
        seconds(0.5f);
        ASSERT_TRUE(dc().getLockFlag(1)) << c.how;
        EXPECT_FALSE(marker(1)->isVisible()) << c.how << ": the opened gate's marker goes";
        EXPECT_EQ(marker(2)->getOpacity(), 0) << c.how;
        int jars = 0;
        // Goes through all children because a lookup by name gives just one match and would miss
        // an old jar left behind next to the new one.
        for (const auto& child : inner->getChildren())
            if (child->getName() == "MapGates_jar") {
                ++jars;
                EXPECT_EQ(child->getPosition(), marker(2)->getPosition()) << c.how;
            }
        EXPECT_EQ(jars, 1) << c.how;
        for (int n = 3; n <= 10; ++n) {
            EXPECT_TRUE(marker(n)->isVisible()) << c.how << ", marker " << n;
            EXPECT_EQ(marker(n)->getOpacity(), 255) << c.how << ", marker " << n;
        }
        // Takes the clock back to kEpoch, which winLevel12() expects in the next round; after the
        // paid case the wait is 0 and nothing moves.
        later(-c.wait);
    }
}

TEST_F(LevelGatesTest, TheDialogShowsOnlyForTheClosedGateOfTheMoment) {
    struct Case {
        const char* what;
        // The index counts gates from 0, so 0 is gate 1. Mode 1 is the dialog opening by itself
        // and respects the show flag; mode 2 is a tap on a marker and ignores it.
        int index, mode;
        bool shownBefore, opens;
    };
    const Case cases[] = {
        {"marker tap on the closed gate", 0, 2, true, true},
        {"marker tap on a later gate", 1, 2, true, false},
        {"by itself, not shown yet", 0, 1, false, true},
        {"by itself, shown before", 0, 1, true, false},
    };
    for (const Case& c : cases) {
        winLevel12();
        // Keeps the map from opening the dialog on its own, so that whatever appears later comes
        // from the direct call below.
        dc().setLockShowFlag(1);
        SelectLevel* m = openAndSettle();
        ASSERT_EQ(dialogOn<AndroidLockLevel>(), nullptr) << c.what;
        // Cleared only after the map has settled; any earlier and the map itself would have opened
        // the dialog.
        if (!c.shownBefore) dc().clearLockShowFlag(1);
        MapGates::showGuanZi(*m, c.index, c.mode);
        EXPECT_EQ(dialogOn<AndroidLockLevel>() != nullptr, c.opens) << c.what;
    }
}

}  // namespace
