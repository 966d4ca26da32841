// The classic mode through a fake screen: the goal counts the emptied roof
// cells up to the goal count, and the check shows the count and reaches the
// goal only when it is met.
#include "src/play/modes/ClassicMode.h"

#include <gtest/gtest.h>

#include "play/modes/FakeModeHost.h"

namespace {

TEST(ClassicModeTest, GoalCountsTheEmptiedRoofCellsWithinTheGoal) {
    struct Case {
        int goal;
        int roofLeft;
        int progress;
    } cases[] = {
        {11, 11, 0}, {11, 4, 7}, {11, 0, 11}, {6, 2, 6},  // at most the goal
        {0, 5, 0},   {-3, 0, 0}, {11, 12, 0},             // never below nothing
    };
    for (const Case& c : cases) {
        FakeModeHost host;
        host.goal = c.goal;
        host.rows = {{-1, 13}, {0, c.roofLeft}, {1, 9}};
        EXPECT_EQ(ClassicMode(host).countGoal(), c.progress) << c.goal << " " << c.roofLeft;
    }
}

TEST(ClassicModeTest, CheckShowsTheCountAndReachesTheGoalOnlyWhenMet) {
    struct Case {
        int goal;
        int roofLeft;
        int shown;
        int reached;
    } cases[] = {{11, 3, 8, 0}, {11, 0, 11, 1}, {6, 5, 6, 1}, {0, 11, 0, 1}};
    for (const Case& c : cases) {
        FakeModeHost host;
        host.goal = c.goal;
        host.rows = {{0, c.roofLeft}};
        ClassicMode(host).checkGoal();
        EXPECT_EQ(host.shown, std::vector<int>{c.shown}) << c.goal << " " << c.roofLeft;
        EXPECT_EQ(host.reached, c.reached) << c.goal << " " << c.roofLeft;
    }
}

TEST(ClassicModeTest, EveryShotRecountsAndTheGoalDropsTheRestOfTheBoard) {
    FakeModeHost host;
    host.rows = {{0, 2}};
    ClassicMode mode(host);
    mode.checkGoalEachFrame();
    EXPECT_TRUE(host.shown.empty());
    mode.afterShot();
    host.rows = {{0, 1}};
    mode.afterShot();
    EXPECT_EQ(host.shown, (std::vector<int>{9, 10}));
    EXPECT_EQ(host.drops, 0);
    mode.goalCompleted();
    EXPECT_EQ(host.drops, 1);
}

}  // namespace
