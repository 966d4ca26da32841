// Black holes: a shot into one shrinks away inside it, touch comes back, and
// the hole loses a life (all three to a Rainbow), swaying its surroundings
// while it lives and leaving the board when it dies.
#include "src/play/specials/BlackHole.h"

#include "play/specials/SpecialsFixture.h"

namespace {

constexpr eng::Vec2 kStraightUp{0.f, 1.f};

}  // namespace

using BlackHoleTest = SpecialsTest;

TEST_F(BlackHoleTest, ThreeShotsTakeItsLivesOneByOneAndTouchComesBackAfterEach) {
    GameScene& play = ready(306);
    Bubble* hole = at(play, 5, 2);
    ASSERT_EQ(hole->kind, BubbleNum::BlackHole);
    ASSERT_EQ(hole->lives, 3);
    for (int lives : {2, 1, 0}) {
        const size_t queued = play.launcher().queue.size();
        const eng::RefPtr<Bubble> shot(&shoot(play, kNoMatch, kStraightUp));
        ASSERT_TRUE(settle(play));
        EXPECT_EQ(hole->lives, lives);
        EXPECT_EQ(play.launcher().queue.size(), queued - 1);
        EXPECT_FALSE(play.frameState().shotInFlight);
        EXPECT_EQ(shot->getParent(), hole);
        EXPECT_GE(framesUntilInput(play, 200), 0);
        // Shrunk away inside the hole (or gone with it) 1.2 s on.
        frames(50);
        EXPECT_FALSE(shot->isRunning());
    }
    EXPECT_FALSE(has(play, 5, 2));
    EXPECT_EQ(played(BlackHole::kSwallowSound), 4);
}

TEST_F(BlackHoleTest, ARainbowEmptiesAFullHoleAtOnce) {
    GameScene& play = ready(306);
    Bubble* hole = at(play, 5, 2);
    shoot(play, BubbleNum::Rainbow, kStraightUp);
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(hole->lives, 0);
    EXPECT_FALSE(has(play, 5, 2));
    EXPECT_GE(framesUntilInput(play, 200), 0);
}

TEST_F(BlackHoleTest, ALavaShotLandsBesideItInstead) {
    GameScene& play = ready(306);
    eng::RefPtr<Bubble> hole(at(play, 5, 2));
    Bubble& shot = shoot(play, BubbleNum::Lava, kStraightUp);
    untilLanded(play);
    ASSERT_FALSE(play.frameState().shotInFlight);
    EXPECT_EQ(hole->lives, 3);
    EXPECT_EQ(shot.getParent(), play.boardNode());
    EXPECT_EQ(played(BlackHole::kSwallowSound), 0);
    // Not an item, the hole is the first the lava takes.
    EXPECT_EQ(play.specials().lava.lavaList().at(1), hole);
}

struct PullCase {
    int ring;
    float distance;
    float factor;
};

class BlackHolePullTest : public testing::TestWithParam<PullCase> {};

TEST_P(BlackHolePullTest, FactorOfTheSway) {
    const PullCase& c = GetParam();
    EXPECT_NEAR(BlackHole::pullFactor(c.ring, c.distance), c.factor, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rings, BlackHolePullTest,
                         testing::Values(
                             // Ring 1 at a cell's distance: 0.77 is below 0.8, so squeezed.
                             PullCase{1, 66.f, 66.f * 0.8f / 68.f / 10.f + 0.75f},
                             PullCase{2, 135.f, 0.9f},  // exactly its floor: kept
                             PullCase{2, 300.f, 1.f},   // capped
                             PullCase{3, 202.f, 0.998f},
                             PullCase{3, 100.f, 100.f * 0.998f / 202.f / 10.f + 0.898f},
                             PullCase{4, 50.f, 1.f}));  // no such ring
