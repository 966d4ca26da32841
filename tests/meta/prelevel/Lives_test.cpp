/*
 * Checks the rules for regenerating, spending and returning lives. The current time is passed in
 * as an argument, so the pure calculation in regenerate() is tested without a fixture, while the
 * functions that write lives and stamp run on the fixture's store. The stamp marks where the
 * running interval began, and it has to survive partial progress but restart when the count
 * becomes full.
 */
#include "src/data/Lives.h"

#include <gtest/gtest.h>

#include "tests/meta/prelevel/PreLevelFixture.h"

namespace {

constexpr int64_t kNow = 1700000000;

struct ClockCase {
    const char* what;
    int lives;
    int64_t stampAge;  // now - stored stamp
    int livesAfter;
    int64_t stampAfter;  // relative to now
    bool storeStamp;
    int secondsToNext;  // 0 = full
};

class LifeClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(LifeClock, RegeneratesOneLifePerInterval) {
    const ClockCase c = GetParam();
    const Lives::Tick t = Lives::regenerate(c.lives, 10, kNow - c.stampAge, kNow, 600);
    EXPECT_EQ(t.lives, c.livesAfter) << c.what;
    EXPECT_EQ(t.stamp, kNow + c.stampAfter) << c.what;
    EXPECT_EQ(t.storeStamp, c.storeStamp) << c.what;
    EXPECT_EQ(t.storeLives, c.livesAfter != c.lives) << c.what;
    EXPECT_EQ(t.secondsToNext, c.secondsToNext) << c.what;
    EXPECT_EQ(t.full(), c.secondsToNext == 0) << c.what;
}

// With 600 s per life, 1250 s credit two lives and leave 50 s, so the stamp becomes now - 50 and
// the next life is 550 s away. Filling up drops such a remainder: 1850 s give three lives and the
// stamp is now. A stamp 90 s in the future credits nothing and restarts the wait. An age of kNow
// means a stored stamp of 0.
INSTANTIATE_TEST_SUITE_P(Cases, LifeClock,
                         ::testing::Values(ClockCase{"full", 10, 5000, 10, 0, false, 0},
                                           ClockCase{"fills up and restarts", 7, 1850, 10, 0, true, 0},
                                           ClockCase{"two lives credited", 2, 1250, 4, -50, true, 550},
                                           ClockCase{"nothing due yet", 3, 599, 3, -599, false, 1},
                                           ClockCase{"exactly one due", 3, 600, 4, 0, true, 600},
                                           ClockCase{"clock set back", 3, -90, 3, 0, true, 600},
                                           ClockCase{"never stored", 0, kNow, 10, 0, true, 0}));

// With an interval of 0, three elapsed seconds credit three lives, as if the interval were one
// second.
TEST(LifeClockInput, ANonPositiveIntervalDoesNotHang) {
    EXPECT_EQ(Lives::regenerate(0, 10, kNow - 3, kNow, 0).lives, 3);
}

class LivesRules : public PreLevelTest {};

TEST_F(LivesRules, RunClockStoresWhatTheTickDecides) {
    dc().setLife(2);
    dc().setLastTime(kNow - 1250);
    const Lives::Tick t = Lives::runClock(dc(), 2, kNow);
    EXPECT_EQ(dc().getLife(), 4);
    EXPECT_EQ(dc().getLastLifeTime(), kNow - 50);
    EXPECT_EQ(t.secondsToNext, 550);
}

TEST_F(LivesRules, SpendingStartsTheClockOnlyTheFirstTime) {
    ASSERT_EQ(dc().getLife(), 10);
    EXPECT_TRUE(Lives::spendOne(dc(), kNow));
    EXPECT_EQ(dc().getLastLifeTime(), kNow);
    // Going from 10 to 9 started the countdown; going from 9 to 8 must keep that stamp, or the 60
    // s already waited would be lost.
    EXPECT_TRUE(Lives::spendOne(dc(), kNow + 60));
    EXPECT_EQ(dc().getLastLifeTime(), kNow);
    EXPECT_EQ(dc().getLife(), 8);
    dc().setLife(0);
    EXPECT_FALSE(Lives::spendOne(dc(), kNow));
    EXPECT_EQ(dc().getLife(), 0);
}

TEST_F(LivesRules, AWinGivesTheLifeBackAndRestartsTheClockWhenFull) {
    dc().setLastTime(kNow - 100);
    dc().setLife(8);
    Lives::giveBackAfterWin(dc(), kNow);
    EXPECT_EQ(dc().getLife(), 9);
    EXPECT_EQ(dc().getLastLifeTime(), kNow - 100);
    // The step from 8 to 9 kept the running stamp; this one reaches 10, so the stamp moves to now.
    Lives::giveBackAfterWin(dc(), kNow);
    EXPECT_EQ(dc().getLife(), 10);
    EXPECT_EQ(dc().getLastLifeTime(), kNow);
}

}  // namespace
