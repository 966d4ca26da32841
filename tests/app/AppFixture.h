// A fresh game process in miniature: an empty save store in a temporary
// folder, the data singletons, the recording audio backend and the fixture
// resources of folders under tests/app/data. Everything is torn down
// after each test so titles and preloading start from scratch.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/res/AnimationCache.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "platform/PlatformBridge.h"
#include "src/app/GameApplication.h"
#include "src/app/GameStart.h"
#include "src/common/AudioManager.h"
#include "src/data/GameStore.h"
#include "support/EngineFixture.h"
#include "support/GameShutdown.h"
#include "support/ScratchStore.h"

// The fixture resources of the game tests.
inline std::string appDataDir() { return std::string(OG_SOURCE_DIR) + "/tests/app/data"; }

class AppTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        GameApplication::connectLayers();
        ASSERT_TRUE(scratch_.open());
        auto audio = std::make_unique<eng::NullAudioEngine>();
        audio_ = audio.get();
        eng::AudioEngine::install(std::move(audio));
        useResources({"layout"});
        GameStart::appStart();
    }
    void TearDown() override { ogtest::shutDownGame(); }

    // Resources come from these folders under tests/app/data only.
    static void useResources(std::initializer_list<const char*> folders) {
        std::vector<std::string> paths;
        for (const char* f : folders) paths.push_back(appDataDir() + "/" + f);
        eng::FileUtils::getInstance().setSearchPaths(paths);
    }
    static eng::Scene* running() { return eng::Director::getInstance().getRunningScene(); }
    // Runs `scene` (replacing one already running) and steps one frame.
    static void run(const eng::RefPtr<eng::Scene>& scene) {
        eng::Director& director = eng::Director::getInstance();
        if (director.getRunningScene())
            director.replaceScene(scene.get());
        else
            director.runWithScene(scene.get());
        frames(1);
    }
    static eng::KeyValueStore& store() { return GameStore::get(); }

    ogtest::ScratchStore scratch_{"og-app"};
    eng::NullAudioEngine* audio_ = nullptr;
};
