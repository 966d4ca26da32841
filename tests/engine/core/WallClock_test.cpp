// The pinned wall clock moves only when told to, exactly, and stops at the
// ends of its range instead of wrapping round to the other end.
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using eng::WallClock;

constexpr int64_t kLastSecond = std::numeric_limits<int64_t>::max() / 1000000;
constexpr int64_t kFirstSecond = std::numeric_limits<int64_t>::min() / 1000000;

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::unpin(); }
};

TEST_F(WallClockTest, FramesOfAFortiethAddUpExactly) {
    WallClock::pin(1800000000);
    for (int i = 0; i < 40; ++i) WallClock::advance(1.0 / 40);
    EXPECT_EQ(WallClock::now(), 1800000001);
    EXPECT_EQ(WallClock::timeOfDay().microseconds, 0);
}

TEST_F(WallClockTest, HugeStepsStopAtTheEndsOfTheRange) {
    struct Case {
        int64_t start;
        double step;
        int repeats;
        int64_t want;
    };
    const Case cases[] = {
        {1800000000, 1e13, 1, kLastSecond},
        {1800000000, 253402300799.0, 40, kLastSecond},
        {1800000000, 1e300, 1, kLastSecond},
        {1800000000, -1e13, 1, kFirstSecond},
        {1800000000, -1e300, 3, kFirstSecond},
        {std::numeric_limits<int64_t>::max(), 0.0, 1, kLastSecond},
        {std::numeric_limits<int64_t>::min(), 0.0, 1, kFirstSecond},
    };
    for (const Case& c : cases) {
        WallClock::pin(c.start);
        for (int i = 0; i < c.repeats; ++i) WallClock::advance(c.step);
        EXPECT_EQ(WallClock::now(), c.want) << c.start << " + " << c.repeats << " x " << c.step;
    }
    // At the end the clock stays; it moves back from there.
    WallClock::pin(1800000000);
    WallClock::advance(1e13);
    WallClock::advance(1);
    EXPECT_EQ(WallClock::now(), kLastSecond);
    WallClock::advance(-1);
    EXPECT_EQ(WallClock::now(), kLastSecond - 1);
    // A huge step that does not reach the end lands where it should.
    WallClock::pin(-4000000000000);
    WallClock::advance(8e12);
    EXPECT_EQ(WallClock::now(), 4000000000000);
}

TEST_F(WallClockTest, ANonFiniteStepOrARealClockIsLeftAlone) {
    WallClock::pin(1800000000);
    WallClock::advance(std::numeric_limits<double>::quiet_NaN());
    WallClock::advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(WallClock::now(), 1800000000);
    WallClock::unpin();
    const int64_t before = WallClock::now();
    WallClock::advance(1e9);
    EXPECT_LT(WallClock::now() - before, 10);
}

}  // namespace
