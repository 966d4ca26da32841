// Each level mode gets its own rules: the classic mode places the roof stars
// and counts the roof, the save and hit modes count the blocks left (none on
// an empty board), the wheel is judged apart from the shots and keeps its
// board at the goal, and a number no mode has keeps its progress as it is.
#include "src/play/modes/ModeRules.h"

#include <gtest/gtest.h>

#include "play/modes/FakeModeHost.h"
#include "src/data/LevelMode.h"

namespace {

struct Outcome {
    int roofStars;
    std::vector<int> shownAfterShot;
    int dropsAtGoal;
};

Outcome play(int mode) {
    FakeModeHost host;
    host.progress = 4;
    host.rows = {{0, 8}};
    std::unique_ptr<ModeRules> rules = ModeRules::forMode(mode, host);
    rules->setUp();
    rules->afterShot();
    rules->goalCompleted();
    return {host.roofStars, host.shown, host.drops};
}

TEST(ModeRulesTest, EachModeSetsUpCountsAndEndsByItsOwnRules) {
    struct Case {
        int mode;
        Outcome outcome;
    } cases[] = {
        {LevelMode::Classic, {1, {3}, 1}},
        {LevelMode::Save, {0, {11}, 1}},
        {LevelMode::Wheel, {0, {}, 0}},
        {LevelMode::Hit, {0, {11}, 1}},
        {7, {0, {4}, 1}},  // a number no mode has: no goal count of its own
    };
    for (const Case& c : cases) {
        const Outcome o = play(c.mode);
        EXPECT_EQ(o.roofStars, c.outcome.roofStars) << c.mode;
        EXPECT_EQ(o.shownAfterShot, c.outcome.shownAfterShot) << c.mode;
        EXPECT_EQ(o.dropsAtGoal, c.outcome.dropsAtGoal) << c.mode;
    }
}

TEST(ModeRulesTest, AProgressThatStaysStillReachesAGoalItMeets) {
    FakeModeHost host;
    host.goal = 3;
    host.progress = 3;
    std::unique_ptr<ModeRules> rules = ModeRules::forMode(7, host);
    rules->checkGoal();
    EXPECT_EQ(host.shown, std::vector<int>{3});
    EXPECT_EQ(host.reached, 1);
}

}  // namespace
