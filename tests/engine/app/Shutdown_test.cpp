/*
 * Brings up the engine's singletons, calls eng::shutdown() and checks both the order and the
 * result. A probe node on the running scene records, at the moment it exits, what it can still
 * reach; the same snapshot taken afterwards must find nothing. The scene therefore has to leave
 * before the services its nodes may use are torn down. Repeated shutdowns must do no harm.
 */
#include "engine/app/Shutdown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/app/View.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/WallClock.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "engine/res/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* kFrame = "dot.png";
constexpr const char* kLayout = "ui_fixture.json";

// What a node leaving the scene could still reach of the engine.
struct Reachable {
    bool searchPaths = false;
    bool frame = false;
    bool music = false;
    bool view = false;
    bool pinnedClock = false;
};

Reachable reachableNow() {
    // The values fill Reachable in the order its fields are declared, so both have to be changed
    // together.
    return {!eng::FileUtils::getInstance().searchPaths().empty(),
            eng::SpriteFrameCache::getInstance().hasSpriteFrame(kFrame),
            eng::AudioEngine::instance().isBackgroundMusicPlaying(), eng::View::current() != nullptr,
            eng::WallClock::pinned()};
}

class ExitProbe : public eng::Node {
public:
    // Keeps a reference to the fixture's vector, which must outlive the node. TearDown shuts the
    // engine down before the fixture's members are destroyed.
    explicit ExitProbe(std::vector<Reachable>& seen) : seen_(seen) {}
    void onExit() override {
        // The snapshot is taken first, while the node has not yet run the base class's exit.
        seen_.push_back(reachableNow());
        eng::Node::onExit();
    }

private:
    std::vector<Reachable>& seen_;
};

class ShutdownTest : public ::testing::Test {
protected:
    // Runs after every test, even one that failed halfway, so no singleton state leaks into the
    // next. It also drops the observer that captured this before the fixture is gone.
    void TearDown() override { eng::shutdown(); }

    // Every engine singleton in use, with a probe on the running scene.
    void bringUpEverything() {
        // Must come before loadData below, which is given a bare file name and finds it through
        // this path.
        eng::FileUtils::getInstance().setSearchPaths({OG_SOURCE_DIR "/tests/engine/ui/data"});
        auto texture = eng::Texture::create(eng::Image(4, 4, {255, 255, 255, 255}), kFrame);
        eng::SpriteFrameCache::getInstance().addSpriteFrame(eng::SpriteFrame::create(texture), kFrame);
        ASSERT_TRUE(eng::ArmatureDataManager::getInstance().addArmatureFileData(
            R"({"armatures": [{"name": "owl", "bones": []}]})", "owl/owl.ExportJson"));
        ASSERT_TRUE(eng::ui::LayoutReader::loadData(kLayout));
        auto audio = std::make_unique<eng::NullAudioEngine>();
        // Music is started before the engine is handed over, because audio is empty after the
        // move.
        audio->playBackgroundMusic("theme.mp3", true);
        eng::AudioEngine::install(std::move(audio));
        eng::View::create("Orbglimmers");
        eng::WallClock::pin(1700000000);
        eng::NotificationCenter::getInstance().addObserver(
            this, [this](eng::Ref*) { ++heard; }, "ping");
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        scene->addChild(eng::RefPtr<ExitProbe>(new ExitProbe(exits)));
        eng::Director::getInstance().runWithScene(scene.get());
        // Steps one frame, so that shutdown meets a director that has been running.
        eng::Director::getInstance().stepFrame(1.f / 40.f);
    }

    std::vector<Reachable> exits;
    int heard = 0;
};

TEST_F(ShutdownTest, TheRunningSceneExitsWhileTheRestOfTheEngineIsStillThere) {
    bringUpEverything();
    eng::shutdown();
    // Asserted before exits[0] is read; it also shows that the scene exited exactly once.
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(exits[0].searchPaths);
    EXPECT_TRUE(exits[0].frame);
    EXPECT_TRUE(exits[0].music);
    EXPECT_TRUE(exits[0].view);
    EXPECT_TRUE(exits[0].pinnedClock);
}

TEST_F(ShutdownTest, EverySingletonComesBackFresh) {
    bringUpEverything();
    eng::shutdown();
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), nullptr);
    EXPECT_EQ(eng::Director::getInstance().getTotalFrames(), 0u);
    // Asking again calls getInstance() on services already shut down, which must answer as if
    // newly made.
    const Reachable after = reachableNow();
    EXPECT_FALSE(after.searchPaths);
    EXPECT_FALSE(after.frame);
    EXPECT_FALSE(after.music);
    EXPECT_FALSE(after.view);
    EXPECT_FALSE(after.pinnedClock);
    EXPECT_EQ(eng::ArmatureDataManager::getInstance().getArmatureData("owl"), nullptr);
    EXPECT_EQ(eng::ui::LayoutReader::cachedFileCount(), 0u);
    EXPECT_EQ(eng::TextureCache::getInstance().size(), 0u);
    // An observer that survived the shutdown would raise heard to 1 here.
    eng::NotificationCenter::getInstance().postNotification("ping");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(eng::ReleasePool::instance().pending(), 0u);
}

TEST_F(ShutdownTest, IsHarmlessWithNothingUpAndWhenRepeated) {
    eng::shutdown();
    eng::shutdown();
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), nullptr);
    EXPECT_FALSE(eng::WallClock::pinned());
    bringUpEverything();
    eng::shutdown();
    eng::shutdown();
    // The second shutdown finds no running scene, so the probe has recorded one exit, not two.
    EXPECT_EQ(exits.size(), 1u);
}

}  // namespace
