// The player's choice: a 3-match reached only off a wall, a cut-off of a
// large cluster over a plain 3-match, and when to swap; and its outcome of a
// shot, up to a board that is all one group.
#include <random>

#include "sim/player/PlayerFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/sim/player/AutoPlayer.h"
#include "src/sim/player/ShotOutcome.h"
#include "src/sim/player/ShotPlanner.h"

namespace {

// The pops and drops of landing a bubble of `kind` in `cell` of the board.
sim::ShotOutcome outcome(const GameScene& play, CellKey cell, int kind) {
    return sim::simulateShot(sim::BoardModel::of(play.board().map, play.board().grid), cell, kind);
}

}  // namespace

using PlannerTest = PlayerTest;

TEST_F(PlannerTest, TakesTheMatchThatOnlyABankShotReaches) {
    GameScene& play = ready(202);
    const sim::ShotPlanner planner(play);
    // No straight shot reaches the red pair behind the curtain.
    bool bankMatch = false;
    for (const sim::ShotPlan& plan : planner.landings()) {
        const bool pops = outcome(play, plan.cell, BubbleNum::Red).popped >= 2;
        if (plan.bounces == 0) {
            EXPECT_FALSE(pops) << plan.cell.col << "," << plan.cell.row;
        }
        bankMatch = bankMatch || pops;
    }
    ASSERT_TRUE(bankMatch);

    std::minstd_rand tieBreak(1);
    std::optional<sim::ShotPlan> best = planner.best(BubbleNum::Red, tieBreak);
    ASSERT_TRUE(best);
    EXPECT_GE(best->bounces, 1);
    EXPECT_EQ(outcome(play, best->cell, BubbleNum::Red).popped, 2);
}

TEST_F(PlannerTest, PrefersCuttingOffAClusterToAPlainMatch) {
    GameScene& play = ready(203);
    const sim::ShotPlanner planner(play);
    bool plainMatch = false;
    for (const sim::ShotPlan& plan : planner.landings()) {
        const sim::ShotOutcome o = outcome(play, plan.cell, BubbleNum::Green);
        plainMatch = plainMatch || (o.popped == 2 && o.dropped == 0);
    }
    ASSERT_TRUE(plainMatch);

    std::minstd_rand tieBreak(1);
    std::optional<sim::ShotPlan> best = planner.best(BubbleNum::Green, tieBreak);
    ASSERT_TRUE(best);
    const sim::ShotOutcome o = outcome(play, best->cell, BubbleNum::Green);
    EXPECT_EQ(o.popped, 2);
    EXPECT_EQ(o.dropped, 6);
}

TEST_F(PlannerTest, OutcomeFollowsTheMatchAndDropRules) {
    GameScene& play = ready(203);
    struct Case {
        CellKey cell;
        int kind;
        int popped, dropped;
        bool stays;
    };
    const Case cases[] = {
        {{7, 2}, BubbleNum::Green, 2, 6, false},    // the neck pops, the cluster falls
        {{3, 1}, BubbleNum::Green, 2, 0, false},    // the plain pair
        {{3, 1}, BubbleNum::Red, 0, 0, true},       // no match: the shot stays
        {{8, 5}, BubbleNum::Yellow, 6, 0, false},   // the cluster and the shot pop; the neck stays
        {{8, 5}, BubbleNum::Rainbow, 6, 0, false},  // a rainbow joins the yellows
    };
    for (const Case& c : cases) {
        const sim::ShotOutcome o = outcome(play, c.cell, c.kind);
        EXPECT_EQ(o.popped, c.popped) << c.cell.col << "," << c.cell.row << " kind " << c.kind;
        EXPECT_EQ(o.dropped, c.dropped) << c.cell.col << "," << c.cell.row << " kind " << c.kind;
        EXPECT_EQ(o.stays, c.stays) << c.cell.col << "," << c.cell.row << " kind " << c.kind;
    }
}

// The player's own search over 903 bubbles of one colour (as many as 30 x 30).
TEST_F(PlannerTest, OneShotIntoAOneColourBoardPopsItAll) {
    ogtest::searchTestDataThenGame({"play/match/one_colour", "play/scene/data"});
    const GameScene& play = start(2);
    const sim::ShotOutcome o = outcome(play, {5, 86}, BubbleNum::Blue);
    EXPECT_EQ(o.popped, 903);
    EXPECT_EQ(o.dropped, 0);
    EXPECT_FALSE(o.stays);
}

TEST_F(PlannerTest, SwapsOnlyWhenTheNextBubbleDoesClearlyBetter) {
    GameScene& play = ready(203);
    ASSERT_GE(play.launcher().queue.size(), 2u);
    struct Case {
        int front, next;
        bool swap;
    };
    const Case cases[] = {{BubbleNum::Red, BubbleNum::Green, true},
                          {BubbleNum::Green, BubbleNum::Red, false},
                          {BubbleNum::Red, BubbleNum::Red, false}};
    for (const Case& c : cases) {
        play.launcher().queue[0]->change_type(c.front);
        play.launcher().queue[1]->change_type(c.next);
        sim::AutoPlayer player;
        const sim::AutoPlayer::Decision d = player.decide(play);
        EXPECT_EQ(d.swap, c.swap) << c.front << " then " << c.next;
        ASSERT_TRUE(d.shot);
        // The shot planned is the one for the bubble in front after the choice.
        const int fired = c.swap ? c.next : c.front;
        EXPECT_EQ(outcome(play, d.shot->cell, fired).popped >= 2, fired == BubbleNum::Green);
    }
}
