/*
 * Checks the gate rules as pure functions: which look each of the ten map markers gets, and when a
 * gate's six-hour timer has run out. Both take what they need as arguments, the open gates through
 * a callback and the clock as a number, so the tables can cover any moment without a map or store.
 */
#include "src/meta/GateRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using M = GateRules::Marker;
// One-letter names keep each row of ten looks below on a single line.
constexpr M P = M::Plain, J = M::Jar, H = M::Hidden, U = M::Unchanged;

struct MarkerCase {
    const char* what;
    int unlocked;
    std::set<int> open;
    GateRules::Markers looks;
};

class GateMarkers : public ::testing::TestWithParam<MarkerCase> {};

// Open gates lose their marker, the next closed one gets the jar and later ones are plain. At
// level 50 with gates 1 and 2 open that is H, H, J and then seven P. While gate 1 is closed, the
// other markers are left as they are.
TEST_P(GateMarkers, TheJarStandsOnTheNextClosedGate) {
    const MarkerCase c = GetParam();
    // The callback is asked with gate numbers from 1, while the result counts from 0: looks[0]
    // belongs to gate 1.
    const GateRules::Markers looks =
        GateRules::markers(c.unlocked, [&c](int gate) { return c.open.count(gate) > 0; });
    for (size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(int(looks[i]), int(c.looks[i])) << c.what << ", marker " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GateMarkers,
    ::testing::Values(
        MarkerCase{"start, gate 1 closed", 1, {}, {J, U, U, U, U, U, U, U, U, U}},
        MarkerCase{"on gate 1, closed", 13, {}, {J, U, U, U, U, U, U, U, U, U}},
        MarkerCase{"on gate 1, open", 13, {1}, {H, J, P, P, P, P, P, P, P, P}},
        MarkerCase{"on gate 2, closed", 39, {1}, {H, J, P, P, P, P, P, P, P, P}},
        MarkerCase{"50, gate 2 open, 3 closed", 50, {1, 2}, {H, H, J, P, P, P, P, P, P, P}},
        MarkerCase{"on gate 3, open", 61, {1, 2, 3}, {H, H, H, J, P, P, P, P, P, P}},
        MarkerCase{"on gate 9, closed", 172, {1, 2, 3, 4, 5, 6, 7, 8}, {H, H, H, H, H, H, H, H, J, P}},
        MarkerCase{"180, gate 10 closed", 180, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {H, H, H, H, H, H, H, H, H, J}},
        MarkerCase{"on gate 10, open", 186, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {H, H, H, H, H, H, H, H, H, H}},
        MarkerCase{"above 186", 187, {}, {H, H, H, H, H, H, H, H, H, H}}));

struct TimeCase {
    const char* what;
    int64_t timer;
    int64_t now;
    bool due;
    int64_t left;
};

class GateTimes : public ::testing::TestWithParam<TimeCase> {};

// The limit itself counts as due: 21599 seconds after the timer one second is left, at 21600 none.
TEST_P(GateTimes, SixHoursAfterTheTimerTheGateIsDue) {
    const TimeCase c = GetParam();
    EXPECT_EQ(GateRules::isDue(c.timer, c.now), c.due) << c.what;
    // A timer of 0 means never started, so there is no remaining time to compare.
    if (c.timer != 0) {
        EXPECT_EQ(GateRules::secondsLeft(c.timer, c.now), c.left) << c.what;
    }
}

constexpr int64_t kT = 1800000000;
// With the clock three days before the timer, the time left is held at 21600 seconds and does not
// grow by those days.
INSTANTIATE_TEST_SUITE_P(
    Cases, GateTimes,
    ::testing::Values(TimeCase{"never started", 0, kT, false, 0},
                      TimeCase{"just started", kT, kT, false, 21600},
                      TimeCase{"a second short", kT, kT + 21599, false, 1},
                      TimeCase{"six hours", kT, kT + 21600, true, 0},
                      TimeCase{"years later, past 2038", kT, kT + 20 * 31536000LL, true, 0},
                      TimeCase{"clock set back by days", kT, kT - 3 * 86400, false, 21600}));

}  // namespace
