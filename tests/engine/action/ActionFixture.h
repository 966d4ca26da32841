// A running scene with one node on it, for stepping actions frame by frame.
#pragma once

#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace ogtest {

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene.get());
        node = addNode();
    }

    // Drops the test's references first so the Director frees everything.
    void TearDown() override {
        node.reset();
        scene.reset();
        EngineTest::TearDown();
    }

    eng::RefPtr<eng::Node> addNode() {
        eng::RefPtr<eng::Node> n = eng::Node::create();
        scene->addChild(n);
        return n;
    }

    // One frame of 1/40 s.
    static void frame() { frames(1); }

    // Runs `n` frames; returns the frames (1-based) on which `count` grew.
    static std::vector<int> framesWhereCountGrows(const int& count, int n) {
        std::vector<int> at;
        for (int f = 1; f <= n; ++f) {
            int before = count;
            frame();
            if (count != before) at.push_back(f);
        }
        return at;
    }

    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<eng::Node> node;
};

// Records the fraction it was last shown at.
class Probe : public eng::ActionInterval {
public:
    static eng::RefPtr<Probe> create(float duration) { return eng::RefPtr<Probe>(new Probe(duration)); }
    eng::RefPtr<eng::Action> clone() const override { return create(getDuration()); }
    void update(float t) override {
        last = t;
        ++updates;
    }
    float last = -1.f;
    int updates = 0;

private:
    explicit Probe(float duration) : ActionInterval(duration) {}
};

}  // namespace ogtest
