// A play screen in miniature: an empty save store, the data singletons, the
// recording audio backend, a fixed seed, and resources from the scene
// fixtures (levels, short banner and gathering animations) in front of the
// game's own content and the built pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/NullAudioEngine.h"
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
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/play/scene/GameScene.h"
#include "support/EngineFixture.h"
#include "support/GameShutdown.h"
#include "support/GuidesSeen.h"
#include "support/ResourceFolders.h"
#include "support/ScratchStore.h"

class SceneTest : public ogtest::EngineTest {
protected:
    static constexpr int64_t kSeed = 7;

    void SetUp() override {
        GameApplication::connectLayers();
        ASSERT_TRUE(scratch_.open());
        eng::AudioEngine::install(std::make_unique<eng::NullAudioEngine>());
        ogtest::searchTestDataThenGame({"play/scene/data"});
        GameStart::appStart();
        GameUtil::setFixedSeed(kSeed);
        ogtest::markGuidesSeen();
    }
    void TearDown() override {
        GameScene::setStepObserver(nullptr);
        ogtest::shutDownGame();
    }

    // The board's bubble at a cell, or null.
    static Bubble* at(const GameScene& play, int col, int row) {
        auto it = play.board().map.find({col, row});
        return it == play.board().map.end() ? nullptr : it->second.get();
    }

    static eng::NullAudioEngine& audio() {
        return dynamic_cast<eng::NullAudioEngine&>(eng::AudioEngine::instance());
    }

    // How often the sound with this number has been started (looping or not).
    static int played(int sound, bool loop = false) {
        const std::string file = AudioManager::GetInstance()->soundFile(sound);
        const auto& calls = audio().calls();
        return int(std::count_if(calls.begin(), calls.end(), [&](const eng::AudioCall& c) {
            return c.op == "playEffect" && c.path == file && c.loop == loop;
        }));
    }

    // Reads the level file as the pre-level dialog does and runs a play
    // screen for it; no frame has run yet.
    static GameScene& start(int level, int startItem = 0, bool b1 = false, bool b2 = false, bool b3 = false) {
        BubbleDataCenter::getInstance()->Readm_propslist(level);
        eng::RefPtr<eng::Scene> scene = GameScene::scene(level, startItem, b1, b2, b3);
        eng::Director::getInstance().runWithScene(scene.get());
        GameScene* play = GameScene::running();
        EXPECT_NE(play, nullptr);
        return *play;
    }
    // Frames until input is enabled; -1 when it is not within `limit`.
    static int framesUntilInput(const GameScene& play, int limit = 400) {
        for (int n = 0; n < limit; ++n) {
            if (play.isInputEnabled()) return n;
            frames(1);
        }
        return -1;
    }

    ogtest::ScratchStore scratch_{"og-scene"};
};
