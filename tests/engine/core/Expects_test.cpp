// The precondition check: a held condition lets the caller on, a broken one
// is named with its place and stops the program; with the checks off the
// condition is never evaluated.
#include "engine/core/Expects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int evaluations = 0;

bool counted(bool value) {
    ++evaluations;
    return value;
}

#if OG_CHECKS_ON

TEST(ExpectsDeathTest, ABrokenConditionIsNamedWithItsPlaceAndStops) {
    const std::vector<int> queue{7};
    EXPECT_DEATH(OG_EXPECTS(queue.size() > 1),
                 "precondition failed: queue.size\\(\\) > 1 \\(.*Expects_test\\.cpp:[0-9]+\\)");
}

TEST(Expects, AHeldConditionIsEvaluatedOnceAndTheCallerGoesOn) {
    evaluations = 0;
    OG_EXPECTS(counted(true));
    EXPECT_EQ(evaluations, 1);
}

#else

TEST(Expects, OffTheConditionIsNeverEvaluated) {
    evaluations = 0;
    OG_EXPECTS(counted(false));
    EXPECT_EQ(evaluations, 0);
}

#endif

}  // namespace
