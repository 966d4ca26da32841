/*
 * Plays the same shower of bubbles twice and demands identical results down to the last bit. Each
 * run builds its own host, screen and world; what the runs share is the process-wide random
 * generator, which is why it is seeded anew at the start. A second test changes the seed to show
 * that the random pushes do reach the positions.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "PhysicsFixture.h"

namespace {

using ogtest::FakeHost;
using ogtest::kH;
using ogtest::kW;

struct Trace {
    std::vector<uint32_t> positions;  // bit patterns of x, y of every falling node, every frame
    std::vector<FakeHost::Score> scores;
    std::vector<int> sounds;
};

// A shower of 40 bubbles over three bats plus one bonus throw, released five
// per frame as the play screen does, run for 10 s of play.
Trace shower(long seed) {
    // Seeds before anything is built, so no draw can come from where the previous run left off.
    srand48(seed);
    FakeHost host;
    eng::RefPtr<eng::Node> screen = eng::Node::create();
    eng::RefPtr<GameBox2dNode> physics = GameBox2dNode::create(host, {kW, kH});
    screen->addChild(physics);
    // The world must exist before the markers and bats are added; without one those calls do
    // nothing.
    physics->init_world();
    physics->init_pat(screen.get());
    std::vector<eng::RefPtr<eng::Node>> bats;
    for (eng::Vec2 at : {eng::Vec2{150.f, 380.f}, eng::Vec2{400.f, 330.f}, eng::Vec2{600.f, 400.f}}) {
        bats.push_back(eng::Node::create());
        bats.back()->setPosition(at);
        screen->addChild(bats.back());
        physics->add_box(bats.back().get());
    }

    Trace trace;
    int released = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // Forty bubbles at five per frame are out after eight frames, with released counting
        // across frames.
        for (int i = 0; i < 5 && released < 40; ++i, ++released) {
            eng::RefPtr<eng::Node> bubble = eng::Node::create();
            // Spreads the bubbles by 16 pixels from x = 40 to 40 + 39 * 16 = 664, each 3 pixels
            // lower than the last, down to 883.
            bubble->setPosition(40.f + static_cast<float>(released * 16 % 640), 1000.f - released * 3.f);
            screen->addChild(bubble, 2);
            physics->ball_simple_dowm(bubble.get(), released % 5);
        }
        // The throw joins while the shower is still being released, so both kinds of body are in
        // the world together.
        if (frame == 3) {
            eng::RefPtr<eng::Node> thrown = eng::Node::create();
            thrown->setContentSize({60.f, 60.f});
            thrown->setPosition(360.f, 420.f);
            screen->addChild(thrown, 3);
            physics->ball_last_dowm(thrown.get(), 2);
        }
        physics->check_drop_into();
        physics->updateBoxSprite(1.f / 40.f);
        physics->sounds().tick();
        for (size_t i = 0; i < physics->fallingCount(); ++i) {
            const eng::Vec2 p = physics->fallingAt(i).node->getPosition();
            // Stored as bits so that the comparison is exact: as floats, 0 and -0 would count as
            // equal.
            trace.positions.push_back(std::bit_cast<uint32_t>(p.x));
            trace.positions.push_back(std::bit_cast<uint32_t>(p.y));
        }
    }
    trace.scores = host.scores;
    trace.sounds = host.sounds;
    return trace;
}

class DeterminismTest : public ogtest::EngineTest {};

TEST_F(DeterminismTest, TheSameShowerGivesTheSamePositionsBitForBit) {
    const Trace first = shower(2024);
    const Trace second = shower(2024);
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_EQ(first.scores, second.scores);
    EXPECT_EQ(first.sounds, second.sounds);
    // 40 dropped and 1 thrown: each has scored within the 400 frames, so the traces cover whole
    // falls.
    EXPECT_EQ(first.scores.size(), 41u);
}

TEST_F(DeterminismTest, AnotherSeedPushesTheBubblesElsewhere) {
    EXPECT_NE(shower(2024).positions, shower(7).positions);
}

}  // namespace
