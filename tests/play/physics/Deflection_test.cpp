/*
 * Checks how a falling bubble bounces off the side walls, the pot separators and the bats, and
 * that two falling bubbles do not bounce off each other. Each test drops a node, moves its body
 * close to the obstacle and steps the world. It then reads the body's velocity, the node's
 * position and what the host recorded. Body positions are in metres, 32 pixels each, while nodes
 * are in pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

namespace {

using ogtest::kBubbleRadius;
using ogtest::kW;
using ogtest::PhysicsTest;

// The sign of vx also picks the wall: negative is the left one at 0, positive the right one at kW.
struct WallCase {
    float x;
    float vx;  // pixels per second, towards the wall
};

class WallTest : public PhysicsTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTest, AScreenWallThrowsTheBubbleBackWithItsKnock) {
    const WallCase c = GetParam();
    eng::RefPtr<eng::Node> bubble = drop(c.x, 900.f);
    step();
    ticks(ogtest::kWallGap);
    place(c.x, 900.f, {c.vx, 0.f});
    // Keeps the closest approach to the wall, the minimum x on the left and the maximum on the
    // right.
    float nearest = c.x;
    bool thrownBack = false;
    for (int i = 0; i < 20; ++i) {
        step();
        nearest =
            c.vx < 0 ? std::min(nearest, bubble->getPositionX()) : std::max(nearest, bubble->getPositionX());
        // The product turns negative once the velocity points against the starting one, which
        // works for both walls.
        thrownBack = thrownBack || bodyOf(0)->GetLinearVelocity().x * c.vx < 0.f;
    }
    EXPECT_TRUE(thrownBack);
    const float wall = c.vx < 0 ? 0.f : kW;
    EXPECT_NEAR(std::abs(nearest - wall), kBubbleRadius, 2.f);
    EXPECT_EQ(host.sounds, (std::vector<int>{5}));
    // A wall gives a sound but is not reported as a touch, which the separator test below relies
    // on.
    EXPECT_TRUE(host.touches.empty());
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, WallTest,
                         ::testing::Values(WallCase{60.f, -400.f}, WallCase{kW - 60.f, 400.f}));

TEST_F(PhysicsTest, ASeparatorTopSendsTheBubbleToTheSideItLeansTo) {
    for (float lean : {12.f, -12.f}) {
        SCOPED_TRACE(lean);
        // Both leans share one host, so the first bubble's records must go before the second is
        // counted.
        host.scores.clear();
        host.touches.clear();
        drop(293.f + lean, 400.f);
        step();
        place(293.f + lean, 300.f);
        // Stops at the first touch, so the velocity is read before another bounce can turn it
        // round.
        for (int i = 0; i < 30 && host.touches.empty(); ++i) step();
        ASSERT_EQ(host.touches.size(), 1u);
        EXPECT_GT(bodyOf(0)->GetLinearVelocity().x * lean, 0.f);
        stepUntilSettled();
        // Thrown clear of the post, into a pot on its own side.
        ASSERT_EQ(host.scores.size(), 1u);
        // The post stands at 293, the boundary between pots 1 and 2. A lean of +12 must end in pot
        // 2 or higher, -12 in pot 0 or 1.
        EXPECT_EQ(host.scores[0].pot >= 2, lean > 0);
    }
}

TEST_F(PhysicsTest, ABatBouncesTheBubbleAndScoresTheHit) {
    eng::RefPtr<eng::Node> bat = eng::Node::create();
    bat->setPosition(360.f, 500.f);
    scene->addChild(bat, 3);
    physics->add_box(bat.get());
    // The bat's circle is centred W/22 above its node, and the second term is its radius. On a
    // screen 720 wide that is 500 + 32.7 + 12.8 = 545.5.
    const float batTop = 500.f + kW / 22.f + 0.0177778f * kW;

    eng::RefPtr<eng::Node> bubble = drop(370.f, 800.f);
    step();
    ticks(ogtest::kBatGap);
    // Ten pixels right of the bat's centre, so the bounce off the round top also has a part to the
    // right.
    place(370.f, batTop + kBubbleRadius + 60.f);
    float lowest = 1e9f;
    bool rose = false;
    for (int i = 0; i < 30 && host.batHits.empty(); ++i) step();
    ASSERT_EQ(host.batHits, (std::vector<eng::Node*>{bat.get()}));
    for (int i = 0; i < 5; ++i) {
        step();
        lowest = std::min(lowest, bubble->getPositionY());
        rose = rose || bodyOf(0)->GetLinearVelocity().y > 0.f;
    }
    EXPECT_TRUE(rose);
    EXPECT_GT(bodyOf(0)->GetLinearVelocity().x, 0.f);
    // The lowest point is tracked only from the hit onwards, and the centre must stay above the
    // bat's top throughout.
    EXPECT_GT(lowest, batTop);
    EXPECT_EQ(host.sounds, (std::vector<int>{8}));
    EXPECT_EQ(physics->fallingAt(0).batHits, 1);
}

TEST_F(PhysicsTest, TheThirdBatContactMakesTheBubbleLivelier) {
    eng::RefPtr<eng::Node> bat = eng::Node::create();
    bat->setPosition(360.f, 500.f);
    physics->add_box(bat.get());
    const float batTop = 500.f + kW / 22.f + 0.0177778f * kW;
    drop(360.f, 900.f);
    for (int hit = 1; hit <= 3; ++hit) {
        // Checked before each hit: the first two contacts leave the bounce at 0.5, and only the
        // third raises it to 0.8.
        EXPECT_FLOAT_EQ(bodyOf(0)->GetFixtureList()->GetRestitution(), 0.5f);
        touchOnce(360.f, batTop);
        ASSERT_EQ(physics->fallingAt(0).batHits, hit);
    }
    EXPECT_FLOAT_EQ(bodyOf(0)->GetFixtureList()->GetRestitution(), 0.8f);
    EXPECT_EQ(host.batHits.size(), 3u);
}

TEST_F(PhysicsTest, FallingBubblesPassThroughEachOther) {
    eng::RefPtr<eng::Node> low = drop(360.f, 600.f);
    eng::RefPtr<eng::Node> high = drop(360.f, 640.f);
    step();
    place(360.f, 600.f);
    bodyOf(1)->SetTransform({360.f / 32.f, 640.f / 32.f}, 0.f);
    // 20 metres per second is 640 pixels, so four steps of 1/40 s cover 64 pixels, more than the
    // 40 between the two. Had they collided, the upper one could not end below.
    bodyOf(1)->SetLinearVelocity({0.f, -20.f});
    step(4);
    EXPECT_LT(high->getPositionY(), low->getPositionY());
}

}  // namespace
