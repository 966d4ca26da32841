// The player's model of the specials beside a landing, on the specials'
// fixture boards: bombs, lightning, add-three, lava and black holes, and a
// planner that keeps its shots out of a black hole.
#include <random>

#include "play/scene/SceneFixture.h"
#include "src/play/board/BubbleNum.h"
#include "src/sim/player/ShotOutcome.h"
#include "src/sim/player/ShotPlanner.h"

namespace {

struct ModelCase {
    const char* name;
    int level;
    int kind;
    int popped;  // at least
    int addedShots;
    bool swallowed;
    bool stays;
};

std::string caseName(const testing::TestParamInfo<ModelCase>& info) { return info.param.name; }

// The landing cell beside the foot of column 5 of those boards.
constexpr CellKey kBeside{4, 3};

}  // namespace

class SpecialsModelTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ogtest::searchTestDataThenGame({"play/specials/data", "play/scene/data"});
    }
    GameScene& ready(int level) {
        GameScene& play = start(level);
        EXPECT_GE(framesUntilInput(play, 800), 0);
        return play;
    }
};

class SpecialsOutcomeTest : public SpecialsModelTest, public testing::WithParamInterface<ModelCase> {};

TEST_P(SpecialsOutcomeTest, LandingBesideTheSpecial) {
    const ModelCase& c = GetParam();
    GameScene& play = ready(c.level);
    const sim::ShotOutcome o =
        sim::simulateShot(sim::BoardModel::of(play.board().map, play.board().grid), kBeside, c.kind);
    EXPECT_GE(o.popped, c.popped);
    EXPECT_EQ(o.addedShots, c.addedShots);
    EXPECT_EQ(o.swallowed, c.swallowed);
    EXPECT_EQ(o.stays, c.stays);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SpecialsOutcomeTest,
                         testing::Values(
                             // Both bombs, the first ring's (3,2) and the second's (2,2).
                             ModelCase{"BombChain", 301, BubbleNum::Yellow, 4, 0, false, false},
                             // The lightning and (1,3) go with row 3, the shot among them.
                             ModelCase{"LightningRow", 302, BubbleNum::Yellow, 2, 0, false, false},
                             ModelCase{"AddThree", 305, BubbleNum::Yellow, 1, 3, false, true},
                             ModelCase{"IntoTheHole", 306, BubbleNum::Yellow, 0, 0, true, false},
                             // A lava shot beside it is no meal for the hole: it takes three.
                             ModelCase{"LavaBesideTheHole", 306, BubbleNum::Lava, 3, 0, false, false},
                             ModelCase{"LavaChain", 307, BubbleNum::Lava, 3, 0, false, false}),
                         caseName);

using SpecialsPlannerTest = SpecialsModelTest;

TEST_F(SpecialsPlannerTest, KeepsItsShotOutOfTheBlackHole) {
    GameScene& play = ready(306);
    const sim::ShotPlanner planner(play);
    std::minstd_rand tieBreak(1);
    const std::optional<sim::ShotPlan> best = planner.best(BubbleNum::Yellow, tieBreak);
    ASSERT_TRUE(best);
    const sim::ShotOutcome o = sim::simulateShot(sim::BoardModel::of(play.board().map, play.board().grid),
                                                 best->cell, BubbleNum::Yellow);
    EXPECT_FALSE(o.swallowed) << best->cell.col << "," << best->cell.row;
}
