// The settings, pause, exit and about dialogs run on the game's real
// layouts and generated pictures (buttons take their size from them), with
// an empty store, the recording audio backend and the effect table loaded.
#pragma once

#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "src/data/BubbleDataCenter.h"
#include "support/ResourceFolders.h"
#include "tests/app/AppFixture.h"

class DialogTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ogtest::searchTestDataThenGame();
        AudioManager::GetInstance()->init();
    }

    // A scene holding one empty screen layer of that name, running.
    eng::Layer* openScreen(const char* name) {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        eng::RefPtr<eng::Layer> screen = eng::Layer::create();
        screen->setName(name);
        scene->addChild(screen);
        run(scene);
        return screen.get();
    }

    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Size s = node.getContentSize();
        return node.convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // One touch phase at `at`, dispatched by the next frame.
    static void touch(eng::TouchPhase phase, eng::Vec2 at) {
        eng::Director::getInstance().getEventDispatcher().queueTouch(phase, 0, at);
        frames(1);
    }
    static void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Vec2 at = centreOf(*node);
        touch(eng::TouchPhase::Began, at);
        touch(eng::TouchPhase::Ended, at);
    }

    int audioCalls(const std::string& op, const std::string& path = {}) const {
        int n = 0;
        for (const eng::AudioCall& c : audio_->calls()) n += c.op == op && (path.empty() || c.path == path);
        return n;
    }
    int clicks() const { return audioCalls("playEffect", "sfx_click_generic.mp3"); }
    static BubbleDataCenter& dc() { return *BubbleDataCenter::getInstance(); }
};
