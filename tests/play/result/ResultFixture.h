// The end-of-level dialogs over a stand-in play screen: an empty save store,
// the data singletons, the recording audio backend, the game's content (the
// committed res/ and the generated pictures), the platform stand-in and a
// host that records what the dialogs ask of the play screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/res/FileUtils.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "platform/PlatformBridge.h"
#include "src/app/GameApplication.h"
#include "src/app/GameStart.h"
#include "src/common/AudioManager.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/play/rules/ResultHost.h"
#include "support/EngineFixture.h"
#include "support/GameShutdown.h"
#include "support/ResourceFolders.h"
#include "support/ScratchStore.h"

namespace resulttest {

constexpr int64_t kNow = 1'700'000'000;

// Records every request; the dialogs never get a real play screen here.
class FakeHost : public ResultHost {
public:
    void add_five_ball_and_lava() override { ++revives; }
    void cancle_revive(const ColourCounts& counts) override { refusals.push_back(counts); }
    void goToMap() override { ++maps; }

    int revives = 0;
    std::vector<ColourCounts> refusals;
    int maps = 0;
};

class ResultTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        GameApplication::connectLayers();
        ASSERT_TRUE(scratch_.open());
        auto audio = std::make_unique<eng::NullAudioEngine>();
        audio_ = audio.get();
        eng::AudioEngine::install(std::move(audio));
        ogtest::searchTestDataThenGame();
        eng::WallClock::pin(kNow);
        GameStart::appStart();
        screen_ = eng::Scene::create();
        eng::Director::getInstance().runWithScene(screen_.get());
        frames(1);
    }

    void TearDown() override {
        screen_.reset();
        ogtest::shutDownGame();
    }

    static BubbleDataCenter& data() { return *BubbleDataCenter::getInstance(); }
    static eng::KeyValueStore& store() { return GameStore::get(); }
    static bool generatedPictures() {
        return std::filesystem::exists(OG_BUILD_RES_DIR "/newres/bg_fuhuo.png");
    }

    // Raises the highest unlocked level to `level`.
    static void unlockUpTo(int level) {
        while (data().getLevelLock() < level) data().levelUnlock();
    }

    // Adds `dialog` to the stand-in screen at `z` and steps one frame.
    template <class T>
    T* open(const eng::RefPtr<T>& dialog, int z) {
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        screen_->addChild(dialog, z);
        frames(1);
        return dialog.get();
    }

    // A tap (began + ended) at the centre of `node`, then one frame.
    static void tap(const eng::Node& node) {
        const eng::Size s = node.getContentSize();
        const eng::Vec2 at = node.convertToWorldSpace({s.width / 2, s.height / 2});
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        events.queueTouch(eng::TouchPhase::Began, 0, at);
        events.queueTouch(eng::TouchPhase::Ended, 0, at);
        frames(1);
    }

    // Whether `dialog` is still on the stand-in screen.
    bool isOpen(const eng::Node* dialog) const {
        for (const auto& child : screen_->getChildren())
            if (child.get() == dialog) return true;
        return false;
    }

    ogtest::ScratchStore scratch_{"og-result"};
    eng::NullAudioEngine* audio_ = nullptr;
    eng::RefPtr<eng::Scene> screen_;
    FakeHost host_;
};

}  // namespace resulttest
