/*
 * Drives the falling-bubble physics through its pot test and checks what the fake host was told:
 * scores, splashes, sparks, sounds and retirements. Some tests drop a bubble low enough for the
 * very next check_drop_into to score it without a physics step, while others run whole frames or
 * force contacts through touchOnce. The host appends every call in order and never clears its
 * lists, so a test that compares after each round has to clear them itself.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

using ogtest::FakeHost;
using ogtest::PhysicsTest;

constexpr float kPostTop = 192.f;

struct LandingCase {
    float x;
    int pot;
    int points;
};

class PotLookupTest : public PhysicsTest, public ::testing::WithParamInterface<LandingCase> {};

// A bubble already below the pot line is scored on the next pot test.
TEST_P(PotLookupTest, ABubbleBelowThePotLineScoresThePotUnderIt) {
    const LandingCase c = GetParam();
    eng::RefPtr<eng::Node> bubble = drop(c.x, 160.f, 1);
    physics->check_drop_into();
    EXPECT_EQ(host.scores, (std::vector<FakeHost::Score>{{c.pot, c.points}}));
    ASSERT_EQ(host.splashes.size(), 1u);
    EXPECT_EQ(host.splashes[0].second, c.pot);
    EXPECT_EQ(host.splashes[0].first.x, pots::kCentreX[static_cast<size_t>(c.pot)]);
    EXPECT_EQ(host.retired, (std::vector<std::pair<eng::Node*, bool>>{{bubble.get(), false}}));
    EXPECT_EQ(physics->fallingCount(), 0u);
}

// Each separator belongs to the pot on its right: 292.9 is still pot 1 and 293 is already pot 2.
// Positions off either side fall back to pot 0, so 720 gives pot 0 while 719 gives pot 4; both pay
// 100, and just the pot index tells them apart.
INSTANTIATE_TEST_SUITE_P(Boundaries, PotLookupTest,
                         ::testing::Values(LandingCase{-5.f, 0, 100}, LandingCase{154.f, 0, 100},
                                           LandingCase{155.f, 1, 500}, LandingCase{292.9f, 1, 500},
                                           LandingCase{293.f, 2, 1000}, LandingCase{425.f, 3, 500},
                                           LandingCase{561.f, 3, 500}, LandingCase{562.f, 4, 100},
                                           LandingCase{719.f, 4, 100}, LandingCase{720.f, 0, 100},
                                           LandingCase{900.f, 0, 100}));

TEST_F(PhysicsTest, EachPotCatchesABubbleReleasedAboveItAndScoresItOnce) {
    for (int pot = 0; pot < pots::kCount; ++pot) {
        SCOPED_TRACE(pot);
        host.scores.clear();
        drop(pots::kCentreX[static_cast<size_t>(pot)], 260.f, pot);
        const int frames = stepUntilSettled();
        EXPECT_LT(frames, 100);
        // A second's worth of extra frames after the landing shows that the same bubble is not
        // scored again.
        step(40);
        const int points[] = {100, 500, 1000, 500, 100};
        EXPECT_EQ(host.scores, (std::vector<FakeHost::Score>{{pot, points[pot]}}));
    }
    // The pot number was also passed as the kind, so five drops leave one bubble in each tally.
    EXPECT_EQ(physics->colourTallies(), (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(host.retired.size(), 5u);
}

TEST_F(PhysicsTest, DoubleScoreDoublesThePotPoints) {
    host.doubled = true;
    drop(357.f, 160.f);
    drop(73.f, 160.f);
    physics->check_drop_into();
    // Newest first.
    EXPECT_EQ(host.scores, (std::vector<FakeHost::Score>{{0, 200}, {2, 2000}}));
}

// Kinds 62, 5 and -1 lie outside the five tallies and are left out of them, yet all seven bubbles
// still score.
TEST_F(PhysicsTest, OnlyColourKindsCountInTheTallies) {
    for (int kind : {0, 2, 2, 4, 62, 5, -1}) drop(357.f, 160.f, kind);
    physics->check_drop_into();
    EXPECT_EQ(physics->colourTallies(), (std::array<int, 5>{1, 0, 2, 0, 1}));
    EXPECT_EQ(host.scores.size(), 7u);
}

TEST_F(PhysicsTest, ABubbleAboveThePotLineKeepsFalling) {
    drop(357.f, 170.f);
    physics->check_drop_into();
    EXPECT_TRUE(host.scores.empty());
    EXPECT_EQ(physics->fallingCount(), 1u);
}

// The first splash comes before any tick and stays silent. After 21 ticks both bubbles are heard
// in the same pot test, newest first: x = 73 gives 14 for pot 0, then x = 221 gives 15 for pot 1.
TEST_F(PhysicsTest, TheSplashSoundWaitsForTwentyFramesOfPlay) {
    drop(357.f, 160.f);
    physics->check_drop_into();
    for (int i = 0; i < 21; ++i) physics->sounds().tick();
    drop(221.f, 160.f);
    drop(73.f, 160.f);
    physics->check_drop_into();
    EXPECT_EQ(host.sounds, (std::vector<int>{14, 15}));
}

TEST_F(PhysicsTest, ABubbleStuckOnASeparatorScoresAfterItsFifthContactWithoutASplash) {
    eng::RefPtr<eng::Node> bubble = drop(300.f, 900.f, 3);
    for (int contact = 1; contact <= 5; ++contact) {
        touchOnce(293.f, kPostTop);
        ASSERT_EQ(physics->fallingAt(0).contacts, contact);
        // The bubble waits at y = 900, far above the pot line, so its contact count alone can end
        // it here. The count is read before this call because the fifth round removes the bubble.
        physics->check_drop_into();
        ASSERT_EQ(physics->fallingCount(), contact < 5 ? 1u : 0u);
    }
    // Lifted to y = 900 over x = 293 when it was ended: pot 2.
    EXPECT_EQ(host.scores, (std::vector<FakeHost::Score>{{2, 1000}}));
    EXPECT_TRUE(host.splashes.empty());
    EXPECT_EQ(host.retired, (std::vector<std::pair<eng::Node*, bool>>{{bubble.get(), true}}));
    EXPECT_EQ(physics->colourTallies(), (std::array<int, 5>{0, 0, 0, 1, 0}));
    ASSERT_EQ(host.touches.size(), 5u);
    EXPECT_EQ(host.touches[0].colour, 3);
    // Sparks appear where the separator's marker sprite is.
    EXPECT_EQ(host.touches[0].position.x, 293.f);
}

TEST_F(PhysicsTest, ASecondPotContactMakesTheBubbleLivelier) {
    drop(300.f, 900.f);
    touchOnce(293.f, kPostTop);
    EXPECT_FLOAT_EQ(bodyOf(0)->GetFixtureList()->GetRestitution(), 0.5f);
    touchOnce(293.f, kPostTop);
    EXPECT_FLOAT_EQ(bodyOf(0)->GetFixtureList()->GetRestitution(), 0.8f);
}

}  // namespace
