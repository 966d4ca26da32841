// A play screen stand-in for the falling-bubble physics: a fake host that
// records every call, a screen node holding the physics node, and a frame
// that runs the pot test, one step and the sound counters in the play
// screen's order.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/PotHost.h"
#include "support/EngineFixture.h"

namespace ogtest {

inline constexpr float kW = 720.f;
inline constexpr float kH = 1280.f;
inline constexpr float kDt = 1.f / 40.f;
inline constexpr float kBubbleRadius = kW / 22.f;
// Frames of play before the first wall and bat sounds can be heard.
inline constexpr int kWallGap = 30;
inline constexpr int kBatGap = 20;

struct FakeHost : PotHost {
    struct Touch {
        eng::Vec2 position;
        int colour;
    };
    struct Score {
        int pot;
        int points;
        bool operator==(const Score&) const = default;
    };

    void playSound(int id) override { sounds.push_back(id); }
    bool isDoubleScore() const override { return doubled; }
    void onBatHit(eng::Node* bat) override { batHits.push_back(bat); }
    void Ball_touch_pot(eng::Vec2 position, int colour) override { touches.push_back({position, colour}); }
    void show_waterFlower(eng::Vec2 position, int pot) override { splashes.push_back({position, pot}); }
    void show_water_score(int pot, int points) override { scores.push_back({pot, points}); }
    void retireFallen(eng::Node* bubble, bool stuck) override {
        retired.push_back({bubble, stuck});
        bubble->removeFromParent();
    }

    bool doubled = false;
    std::vector<int> sounds;
    std::vector<eng::Node*> batHits;
    std::vector<Touch> touches;
    std::vector<std::pair<eng::Vec2, int>> splashes;
    std::vector<Score> scores;
    std::vector<std::pair<eng::Node*, bool>> retired;
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        srand48(12345);
        scene = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene.get());
        physics = GameBox2dNode::create(host, {kW, kH});
        scene->addChild(physics);
        physics->init_world();
        physics->init_pat(scene.get());
    }

    void TearDown() override {
        physics.reset();
        scene.reset();
        EngineTest::TearDown();
    }

    // A bubble on the play screen at (x, y), handed to the physics.
    eng::RefPtr<eng::Node> drop(float x, float y, int kind = 0) {
        eng::RefPtr<eng::Node> bubble = eng::Node::create();
        bubble->setContentSize({2.f * kBubbleRadius, 2.f * kBubbleRadius});
        bubble->setPosition(x, y);
        scene->addChild(bubble, 2);
        physics->ball_simple_dowm(bubble.get(), kind);
        return bubble;
    }

    // The pot test, one physics step and the play frame counters.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            physics->check_drop_into();
            physics->updateBoxSprite(kDt);
            physics->sounds().tick();
        }
    }

    // Frames of play that step no physics (the sound pacing counters only).
    void ticks(int n) {
        for (int i = 0; i < n; ++i) physics->sounds().tick();
    }

    // Steps until nothing falls (at most `limit` frames); the frames run.
    int stepUntilSettled(int limit = 400) {
        int n = 0;
        while (physics->fallingCount() > 0 && n < limit) {
            step();
            ++n;
        }
        return n;
    }

    // Puts falling bubble 0 just above `top` (a marker's or bat's highest
    // point) at `x` and lets it fall until one more contact is counted, then
    // lifts it clear so that contact ends.
    void touchOnce(float x, float top) {
        b2Body* body = bodyOf(0);
        const int before = physics->fallingAt(0).contacts;
        body->SetTransform({x / 32.f, (top + kBubbleRadius + 4.f) / 32.f}, 0.f);
        body->SetLinearVelocity({0.f, -5.f});
        for (int i = 0; i < 10 && physics->fallingAt(0).contacts == before; ++i)
            physics->updateBoxSprite(kDt);
        body->SetTransform({x / 32.f, 900.f / 32.f}, 0.f);
        body->SetLinearVelocity({0.f, 0.f});
        physics->updateBoxSprite(kDt);
    }

    // Falling bubble 0 moved to (x, y) pixels with velocity v pixels per second.
    void place(float x, float y, b2Vec2 v = {0.f, 0.f}) {
        bodyOf(0)->SetTransform({x / 32.f, y / 32.f}, 0.f);
        bodyOf(0)->SetLinearVelocity({v.x / 32.f, v.y / 32.f});
    }

    b2Body* bodyOf(size_t falling) const { return physics->fallingAt(falling).body; }

    FakeHost host;
    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<GameBox2dNode> physics;
};

}  // namespace ogtest
