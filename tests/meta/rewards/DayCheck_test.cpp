/*
 * Feeds stored daily-reward states and a clock time to DayCheck::next and checks the state that
 * comes back. The function works on plain values, so no map or store is needed, and one result can
 * be passed in again to play several days in a row. Dates are compared in local time, which is why
 * the zone is pinned before the tests run.
 */
#include "src/meta/DayCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Calendar dates are local: the cases pin the zone.
class UtcZone : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again; localtime_r, for one, need not do so by itself.
        tzset();
    }
};
// Registered while the program's globals are set up, so it is in place before the tests run. The
// test framework owns the object and deletes it.
const auto* const kZone = ::testing::AddGlobalTestEnvironment(new UtcZone);

constexpr int64_t kDay = 86400;
// 2027-06-15 12:00 UTC.
constexpr int64_t kJune15 = 1813060800;
// 2027-12-31 23:00 UTC and 2028-01-01 00:30 UTC.
constexpr int64_t kNewYearsEve = 1830294000;
// Only 5400 seconds after kNewYearsEve, yet on another date and in another year: neither elapsed
// time nor the day of the year alone can decide.
constexpr int64_t kNewYear = 1830299400;
// 2041-03-01 00:00 UTC, past the 32-bit end of time.
constexpr int64_t kYear2041 = 2245708800;

constexpr uint32_t kWeekClaimed = 254;  // bits 1..7

// The before field is written as time, day, state, flags. State 1 means the day can be claimed and
// 2 that it was; flag bit n stands for day n, so 6 is days 1 and 2.
struct DayCase {
    const char* what;
    DayCheck::Daily before;
    int64_t now;
    bool newDay;
    int day;
    int state;
    uint32_t flags;
};

class DayCheckCases : public ::testing::TestWithParam<DayCase> {};

// A later date moves on by one day at most, however many dates were skipped, and only if the
// stored day was claimed. Day 3 claimed and two dates later gives day 4; unclaimed it stays 3. A
// new date at day 7 also clears the flags.
TEST_P(DayCheckCases, OnlyALaterCalendarDateStartsADay) {
    const DayCase c = GetParam();
    const DayCheck::Outcome out = DayCheck::next(c.before, c.now);
    EXPECT_EQ(out.newDay, c.newDay) << c.what;
    EXPECT_EQ(out.daily.day, c.day) << c.what;
    EXPECT_EQ(out.daily.state, c.state) << c.what;
    EXPECT_EQ(out.daily.flags, c.flags) << c.what;
    // A new day (or the first run) stores now; anything else keeps the stored time.
    const bool stores = c.newDay || c.before.time == 0;
    EXPECT_EQ(out.daily.time, stores ? c.now : c.before.time) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayCheckCases,
    ::testing::Values(
        DayCase{"first run", {0, 4, 2, 0}, kJune15, false, 1, 1, 0},
        DayCase{"later the same day", {kJune15, 2, 2, 6}, kJune15 + 3600, false, 2, 2, 6},
        DayCase{"next day after a claim", {kJune15, 2, 2, 6}, kJune15 + kDay, true, 3, 1, 6},
        DayCase{"claimed day 7, next day", {kJune15, 7, 2, kWeekClaimed}, kJune15 + kDay, true, 1, 1, 0},
        DayCase{"unclaimed day 7, next day", {kJune15, 7, 1, 126}, kJune15 + kDay, true, 7, 1, 0},
        DayCase{"day 3 unclaimed, two days skipped", {kJune15, 3, 1, 6}, kJune15 + 2 * kDay, true, 3, 1, 6},
        DayCase{"day 3 claimed, two days skipped", {kJune15, 3, 2, 14}, kJune15 + 2 * kDay, true, 4, 1, 14},
        DayCase{"31 December to 1 January", {kNewYearsEve, 2, 2, 6}, kNewYear, true, 3, 1, 6},
        DayCase{
            "set back within the year, claimed", {kJune15, 3, 2, 14}, kJune15 - 3 * kDay, false, 3, 2, 14},
        DayCase{
            "set back within the year, unclaimed", {kJune15, 3, 1, 6}, kJune15 - 3 * kDay, false, 3, 1, 6},
        DayCase{"set back a year, claimed", {kNewYear, 3, 2, 14}, kNewYearsEve, false, 3, 2, 14},
        DayCase{"set back a year, unclaimed", {kNewYear, 3, 1, 6}, kNewYearsEve - 200 * kDay, false, 3, 1, 6},
        DayCase{"set forward by years past 2038", {kJune15, 5, 2, 30}, kYear2041, true, 6, 1, 30}));

// Setting the clock back must keep the stored time. Were the earlier time stored, returning to the
// real date would count as a new day and give a second reward.
TEST(DayCheckClockBack, TheNextDateAfterTheStoredOneStillStartsADay) {
    const DayCheck::Daily claimed{kNewYear, 3, 2, 14};
    const DayCheck::Outcome back = DayCheck::next(claimed, kNewYearsEve);
    ASSERT_FALSE(back.newDay);
    // Back to the real date: still the claimed day.
    EXPECT_FALSE(DayCheck::next(back.daily, kNewYear + 60).newDay);
    const DayCheck::Outcome tomorrow = DayCheck::next(back.daily, kNewYear + kDay);
    EXPECT_TRUE(tomorrow.newDay);
    EXPECT_EQ(tomorrow.daily.day, 4);
}

}  // namespace
