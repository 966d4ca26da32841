// Shared set-up for the skeletal animation tests: a running scene, one small
// skeleton file loaded from memory and the pictures its bones show.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/Texture.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace animtest {

// 40 frames per second, so frame counts equal steps of 1/40 s.
inline const char* kHero = R"({
  "frameRate": 40,
  "armatures": [{
    "name": "hero",
    "bones": [
      {"name": "body", "displays": ["body.png"]},
      {"name": "arm", "parent": "body", "x": 10, "z": 1, "displays": ["hand_a.png", "hand_b.png"]},
      {"name": "Layer4", "z": 2, "displays": ["w0.png", "w1.png", "w2.png", "w3.png"]}
    ],
    "movements": [
      {"name": "once", "duration": 60,
       "bones": {"body": [{"frame": 0, "x": 0}, {"frame": 60, "x": 60}],
                 "Layer4": [{"frame": 0, "display": 0}, {"frame": 30, "display": 1}]}},
      {"name": "cycle", "duration": 20, "loop": true,
       "bones": {"arm": [{"frame": 0, "rotation": 0, "event": "swing"}, {"frame": 20, "rotation": 90}]}},
      {"name": "eased", "duration": 10,
       "bones": {"body": [{"frame": 0, "y": 0, "tween": "quadIn"}, {"frame": 10, "y": 100}]}}
    ]
  }]
})";

struct Event {
    int frame;
    eng::MovementEventType type;
    std::string movement;
    bool operator==(const Event&) const = default;
};

class AnimTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        addFrame("body.png", 40, 20);
        for (const char* n : {"hand_a.png", "hand_b.png", "w0.png", "w1.png", "w2.png", "w3.png"})
            addFrame(n, 10, 10);
        ASSERT_TRUE(eng::ArmatureDataManager::getInstance().addArmatureFileData(kHero, "fx/hero.ExportJson"));
        scene_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene_.get());
    }
    void TearDown() override {
        scene_.reset();
        EngineTest::TearDown();
    }

    static void addFrame(const std::string& name, int w, int h) {
        auto texture = eng::Texture::create(eng::Image(w, h, {255, 255, 255, 255}), name);
        eng::SpriteFrameCache::getInstance().addSpriteFrame(eng::SpriteFrame::create(texture), name);
    }

    // A hero in the scene whose movement events are recorded with the
    // number of the frame (1 = first step) they came on.
    eng::Armature* addHero() {
        eng::RefPtr<eng::Armature> hero = eng::Armature::create("hero");
        scene_->addChild(hero);
        hero->getAnimation()->setMovementEventCallFunc(
            [this](eng::Armature*, eng::MovementEventType type, const std::string& name) {
                events_.push_back({frame_, type, name});
            });
        return hero.get();
    }

    void step(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            frames(1);
        }
    }

    eng::RefPtr<eng::Scene> scene_;
    std::vector<Event> events_;
    int frame_ = 0;
};

}  // namespace animtest
