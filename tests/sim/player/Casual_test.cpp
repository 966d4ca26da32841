// The casual player: the few targets it sees, the error of its hand, when it
// swaps, and that its draws are its own.
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

#include "sim/player/PlayerFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/sim/player/CasualChooser.h"
#include "src/sim/player/ShotPlanner.h"

namespace {

float degreesOf(eng::Vec2 v) { return std::atan2(v.y, v.x) * 180.f / std::numbers::pi_v<float>; }

struct Spread {
    int count = 0;
    double sum = 0, squares = 0;
    void add(double x) { ++count, sum += x, squares += x * x; }
    double mean() const { return sum / count; }
    double deviation() const { return std::sqrt(squares / count - mean() * mean()); }
};

}  // namespace

using CasualTest = PlayerTest;

// One play screen per test: a level, the kind in front, and whether the
// targets the player sees for it are reached off a wall.
struct BoardCase {
    int level, kind;
    bool banked;
};

class CasualBoardTest : public PlayerTest, public ::testing::WithParamInterface<BoardCase> {};

// Behind a curtain a red pair that only a shot off a wall reaches, and no
// blue at all; beside a green pair a green neck whose cut is best off a wall.
INSTANTIATE_TEST_SUITE_P(Boards, CasualBoardTest,
                         ::testing::Values(BoardCase{202, BubbleNum::Blue, false},
                                           BoardCase{202, BubbleNum::Red, true},
                                           BoardCase{203, BubbleNum::Green, true}),
                         [](const auto& info) {
                             return "level" + std::to_string(info.param.level) + "kind" +
                                    std::to_string(info.param.kind);
                         });

TEST_P(CasualBoardTest, SeesTheFewBestLookingTargetsAndTrustsAWallLess) {
    GameScene& play = ready(GetParam().level);
    const sim::ShotPlanner planner(play, sim::CasualChooser::kLookDegrees);
    // What each cell looks like by its best way there.
    std::map<CellKey, float> look;
    for (const sim::ShotPlan& plan : planner.scored(GetParam().kind)) {
        const float seen = plan.score - sim::CasualChooser::kWallDoubt * float(plan.bounces);
        auto [it, fresh] = look.emplace(plan.cell, seen);
        if (!fresh) it->second = std::max(it->second, seen);
    }
    const std::vector<sim::ShotPlan> targets = sim::CasualChooser::targets(planner, GetParam().kind);
    ASSERT_FALSE(targets.empty());
    EXPECT_LE(targets.size(), sim::CasualChooser::kTargets);
    float best = -1e9f;
    for (const auto& [cell, score] : look) best = std::max(best, score);
    EXPECT_EQ(targets.front().score, best);
    EXPECT_EQ(targets.front().bounces > 0, GetParam().banked);
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].score, look[targets[i].cell]) << "target " << i;
        EXPECT_GE(targets[i].score, best - sim::CasualChooser::kLookAlike) << "target " << i;
        if (i > 0) {
            EXPECT_LE(targets[i].score, targets[i - 1].score) << "target " << i;
        }
        for (size_t j = 0; j < i; ++j) EXPECT_NE(targets[i].cell, targets[j].cell) << "target " << i;
    }
}

TEST_P(CasualBoardTest, AimsAroundTheChosenTargetWithAPersonsErrorWiderOffAWall) {
    const BoardCase& c = GetParam();
    GameScene& play = ready(c.level);
    play.launcher().queue.front()->change_type(c.kind);
    const sim::ShotPlanner planner(play, sim::CasualChooser::kLookDegrees);
    std::map<CellKey, sim::ShotPlan> targets;
    for (const sim::ShotPlan& t : sim::CasualChooser::targets(planner, c.kind)) targets[t.cell] = t;
    Spread raw, scaled;  // in degrees, and in the spread meant for the shot
    int banked = 0;
    for (int64_t seed = 1; seed <= 400; ++seed) {
        const sim::ShotChoice choice = sim::CasualChooser(seed).choose(play, false);
        ASSERT_TRUE(choice.shot);
        ASSERT_EQ(targets.count(choice.shot->cell), 1u) << "seed " << seed;
        const sim::ShotPlan& meant = targets[choice.shot->cell];
        const eng::Vec2 fired = (choice.shot->touch - play.launcherPoint()).normalized();
        EXPECT_NEAR(degreesOf(fired), degreesOf(choice.shot->direction), 0.01f);
        const double off = degreesOf(fired) - degreesOf(meant.direction);
        const float spread =
            sim::CasualChooser::kAimError + sim::CasualChooser::kAimErrorPerWall * float(meant.bounces);
        raw.add(off);
        scaled.add(off / spread);
        banked += meant.bounces > 0;
    }
    EXPECT_EQ(banked > 300, c.banked) << banked << " of 400 off a wall";
    EXPECT_NEAR(scaled.mean(), 0.0, 0.15);
    EXPECT_NEAR(scaled.deviation(), 1.0, 0.12);
    if (c.banked) {
        EXPECT_GT(raw.deviation(), sim::CasualChooser::kAimError + 0.5);
    } else {
        EXPECT_NEAR(raw.deviation(), sim::CasualChooser::kAimError, 0.2);
    }
}

TEST_F(CasualTest, SwapsOnSomeShotsOnlyAndOnlyForAClearlyBetterBubble) {
    GameScene& play = ready(203);
    ASSERT_GE(play.launcher().queue.size(), 2u);
    struct Case {
        int front, next;
        bool canSwap;
        int fewest, most;  // swaps in 200 shots
    };
    // Green pops and cuts the cluster loose; red does nothing.
    const Case cases[] = {{BubbleNum::Red, BubbleNum::Green, true, 60, 140},
                          {BubbleNum::Red, BubbleNum::Green, false, 0, 0},
                          {BubbleNum::Green, BubbleNum::Red, true, 0, 0},
                          {BubbleNum::Red, BubbleNum::Red, true, 0, 0}};
    for (const Case& c : cases) {
        play.launcher().queue[0]->change_type(c.front);
        play.launcher().queue[1]->change_type(c.next);
        int swaps = 0;
        for (int64_t seed = 1; seed <= 200; ++seed)
            swaps += sim::CasualChooser(seed).choose(play, c.canSwap).swap;
        EXPECT_GE(swaps, c.fewest) << c.front << " then " << c.next;
        EXPECT_LE(swaps, c.most) << c.front << " then " << c.next;
    }
}

TEST_F(CasualTest, RepeatsForASeedAndLeavesTheGamesRandomStreamAlone) {
    GameScene& play = ready(203);
    srand48(11);
    const long untouched = lrand48();
    srand48(11);
    sim::CasualChooser first(5), second(5);
    for (int shot = 0; shot < 20; ++shot) {
        const sim::ShotChoice a = first.choose(play, true), b = second.choose(play, true);
        ASSERT_TRUE(a.shot && b.shot);
        EXPECT_EQ(a.swap, b.swap);
        EXPECT_EQ(a.shot->touch, b.shot->touch);
    }
    EXPECT_EQ(lrand48(), untouched);
}
