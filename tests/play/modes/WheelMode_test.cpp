// The wheel's rules on a fake screen: how far and which way a strike turns
// the wheel, the turn's pace with the wall check armed around it, turns that
// interrupt each other adding up, figures kept upright, the elf struck after
// each shot, and the goal once only the hub is left with the elf's single
// flight.
#include "src/play/modes/WheelMode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "play/modes/FakeModeHost.h"
#include "src/data/LevelMode.h"
#include "support/EngineFixture.h"
#include "support/ResourceFolders.h"

namespace {

constexpr float kCell = 720.f / 11.f;
const eng::Vec2 kHub{360.f, 849.f};

class WheelModeTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        ogtest::searchTestDataThenGame();
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_.get());
        scene_->addChild(host_.wheel.screen);
        host_.wheel.board->setPosition(kHub);
        host_.goal = 1;
        wheel_ = std::make_unique<WheelMode>(host_, host_.wheel);
        wheel_->setUp();
        frames(1);
    }

    // A shot going straight up `side` pixels right of the hub (left when
    // negative) strikes a bubble `distance` pixels from it.
    void strike(float side, float distance) {
        wheel_->shotLanded({0.f, 1.f}, kHub + eng::Vec2{side, -kCell}, {distance, 0.f});
    }
    float rotation() const { return host_.wheel.board->getRotation(); }
    static int framesOf(float degrees) {
        return int(std::ceil(std::fabs(degrees) / WheelMode::kTurnSpeed * 40.f));
    }

    FakeModeHost host_;
    eng::RefPtr<eng::Scene> scene_;
    std::unique_ptr<WheelMode> wheel_;
};

// Seen on screen, a child of the board points the way the board's turn and
// its own add up to.
float onScreen(float board, float child) { return std::fmod(std::fmod(board + child, 360.f) + 360.f, 360.f); }

}  // namespace

TEST(WheelTurnTest, TheStrikesDistanceFromTheHubSetsTheTurnAndItsSideTheDirection) {
    struct Case {
        const char* name;
        eng::Vec2 velocity;
        eng::Vec2 shot;  // relative to the hub
        float distance;
        float turn;
    } cases[] = {
        {"one cell from the hub", {0.f, 1.f}, {40.f, -60.f}, kCell, 0.f},
        {"at the hub", {0.f, 1.f}, {40.f, -60.f}, 3.f, 0.f},
        {"just beyond one cell", {0.f, 1.f}, {40.f, -60.f}, kCell + 0.5f, -0.1f * (kCell + 0.5f)},
        {"right of the hub, 300 px", {0.f, 1.f}, {40.f, -60.f}, 300.f, -30.f},
        {"left of the hub, 300 px", {0.f, 1.f}, {-40.f, -60.f}, 300.f, 30.f},
        {"down-left, hub on its left", {-0.6f, -0.8f}, {40.f, 100.f}, 200.f, -20.f},
        {"down-left, hub on its right", {-0.6f, -0.8f}, {100.f, 40.f}, 200.f, 20.f},
        {"up-left off the top, hub on its left", {-0.6f, 0.8f}, {200.f, -100.f}, 200.f, -20.f},
        {"straight at the hub", {0.f, 1.f}, {0.f, -60.f}, 200.f, 20.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WheelMode::turnFor(c.velocity, kHub + c.shot, kHub, {c.distance, 0.f}, kCell), c.turn,
                    1e-4f)
            << c.name;
}

TEST_F(WheelModeTest, ALandingTurnsTheWheelAtThirtyDegreesASecondWithTheWallCheckArmed) {
    strike(40.f, 300.f);
    EXPECT_EQ(host_.wheel.sounds, std::vector<int>{WheelMode::kTurnSound});
    frames(1);
    EXPECT_TRUE(host_.wheel.armed);
    // Easing out: most of the turn is done in its first half.
    frames(framesOf(30.f) / 2);
    EXPECT_LT(rotation(), -0.9f * 30.f);
    EXPECT_TRUE(host_.wheel.armed);
    frames(framesOf(30.f) / 2 + 1);
    EXPECT_NEAR(rotation(), -30.f, 1e-3f);
    EXPECT_FALSE(host_.wheel.armed);
    EXPECT_EQ(host_.wheel.arms, 1);
    EXPECT_EQ(host_.wheel.disarms, 1);
}

TEST_F(WheelModeTest, AStrikeNearTheHubTurnsNothingButStillSounds) {
    strike(40.f, kCell);
    frames(2);
    EXPECT_EQ(rotation(), 0.f);
    EXPECT_EQ(host_.wheel.sounds, std::vector<int>{WheelMode::kTurnSound});
    EXPECT_EQ(host_.wheel.disarms, 1);
}

TEST_F(WheelModeTest, ATurnInterruptedByTheNextLandingAddsUpWithIt) {
    strike(40.f, 300.f);  // -30
    frames(6);
    const float reached = rotation();
    ASSERT_LT(reached, -1.f);
    ASSERT_GT(reached, -30.f);
    strike(-40.f, 200.f);  // +20 from wherever the first stopped
    frames(1);
    EXPECT_TRUE(host_.wheel.armed);
    EXPECT_EQ(host_.wheel.disarms, 0);  // the first turn's end never comes
    frames(framesOf(20.f) + 1);
    EXPECT_NEAR(rotation(), reached + 20.f, 1e-3f);
    EXPECT_EQ(host_.wheel.arms, 2);
    EXPECT_EQ(host_.wheel.disarms, 1);
    EXPECT_FALSE(host_.wheel.armed);
}

TEST_F(WheelModeTest, TheElfBatFiguresAndGearAnimationsStayUpright) {
    ASSERT_NE(wheel_->elfFigure(), nullptr);
    auto withChild = [](const char* name) {
        eng::RefPtr<Bubble> b = Bubble::create(BallObj(0, 0, 1, 0, 0));
        b->addChild(eng::Node::create(), 0, name);
        return b;
    };
    host_.wheel.riding = {withChild("Dragon"), withChild("chilun"), withChild("other")};
    for (float turned : {90.f, -90.f, 450.f, 0.f}) {
        host_.wheel.board->setRotation(turned);
        wheel_->keepUpright();
        EXPECT_EQ(onScreen(turned, wheel_->elfFigure()->getRotation()), 0.f) << turned;
        EXPECT_EQ(onScreen(turned, host_.wheel.riding[0]->getChildByName("Dragon")->getRotation()), 0.f)
            << turned;
        EXPECT_EQ(onScreen(turned, host_.wheel.riding[1]->getChildByName("chilun")->getRotation()), 0.f)
            << turned;
        EXPECT_EQ(host_.wheel.riding[2]->getChildByName("other")->getRotation(), 0.f) << turned;
    }
}

TEST_F(WheelModeTest, TheElfIsStruckAfterEachShotAndGoesBackToIdle) {
    ASSERT_NE(wheel_->elfFigure(), nullptr);
    eng::ArmatureAnimation& elf = *wheel_->elfFigure()->getAnimation();
    EXPECT_EQ(elf.getCurrentMovementID(), "daiji");
    wheel_->shotSettling();
    EXPECT_EQ(elf.getCurrentMovementID(), "shouji");
    for (int n = 0; n < 200 && elf.getCurrentMovementID() == "shouji"; ++n) frames(1);
    EXPECT_EQ(elf.getCurrentMovementID(), "daiji");
}

TEST_F(WheelModeTest, TheGoalIsMetOnlyWhenTheHubIsAloneAndNoShotsAreComing) {
    struct Case {
        const char* name;
        int entries;
        bool adding;
        bool open;
        int reached;
    } cases[] = {
        {"hub and one bubble", 2, false, true, 0},
        {"hub alone", 1, false, true, 1},
        {"nothing left", 0, false, true, 1},
        {"hub alone, shots on their way", 1, true, true, 0},
        {"hub alone, goal already reached", 1, false, false, 0},
    };
    for (const Case& c : cases) {
        host_.reached = 0;
        host_.wheel.entries = c.entries;
        host_.wheel.adding = c.adding;
        host_.wheel.open = c.open;
        wheel_->checkGoalEachFrame();
        EXPECT_EQ(host_.reached, c.reached) << c.name;
        if (c.reached) {
            EXPECT_EQ(host_.progress, 1) << c.name;
        }
    }
}

TEST_F(WheelModeTest, TheFreedElfFliesToTheGoalIconOnceAndLightsIt) {
    ASSERT_NE(wheel_->elfFigure(), nullptr);
    wheel_->goalCompleted();
    wheel_->goalCompleted();
    EXPECT_EQ(wheel_->elf(), WheelMode::Elf::Flying);
    EXPECT_FALSE(wheel_->elfFigure()->isVisible());
    ASSERT_EQ(host_.wheel.hud->getChildrenCount(), 1u);
    const eng::Node* flying = host_.wheel.hud->getChildren().front().get();
    EXPECT_EQ(flying->getLocalZOrder(), WheelMode::kFlyingElfZ);
    EXPECT_EQ(flying->getPosition(), kHub);  // the HUD sits where the board's parent does
    frames(42);
    EXPECT_EQ(wheel_->elf(), WheelMode::Elf::Freed);
    EXPECT_EQ(host_.wheel.lights, 1);
    EXPECT_EQ(host_.wheel.hud->getChildrenCount(), 0u);
    EXPECT_EQ(std::count(host_.wheel.sounds.begin(), host_.wheel.sounds.end(), WheelMode::kFreedSound), 1);
    // Nothing drops: the wheel is empty.
    EXPECT_EQ(host_.drops, 0);
}
