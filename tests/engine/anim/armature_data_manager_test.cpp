/*
 * Checks how skeleton files are loaded, replaced and removed through the shared armature manager.
 * Each test gets a scratch folder holding a working set, in which a skeleton file names an atlas
 * and the atlas names a picture, and one malformed file. Direct loads report success at once,
 * while asynchronous ones only queue a request whose callback runs as frames are stepped. The path
 * given when adding a file is also the key for removing it or asking whether it is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/res/Image.h"
#include "engine/res/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::ArmatureDataManager;

class ArmatureDataManagerTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "owl");
        // The atlas is named relative to the skeleton file's own folder. "owl_body.png" is a frame
        // inside that atlas, not a file on disk.
        write("owl/owl.ExportJson", R"({"atlases": ["owl0.plist"], "armatures": [
            {"name": "owl", "bones": [{"name": "b", "displays": ["owl_body.png"]}],
             "movements": [{"name": "fly", "duration": 4}]}]})");
        write("owl/owl0.plist",
              R"({"texture": "owl0.png", "frames": {"owl_body.png": {"x": 0, "y": 0, "w": 8, "h": 6}}})");
        eng::Image(8, 6, {255, 0, 0, 255}).savePng((dir_ / "owl/owl0.png").string());
        // Valid JSON with a number where the name belongs, so it is refused for its content rather
        // than its syntax.
        write("broken.ExportJson", R"({"armatures": [{"name": 5}]})");
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    ogtest::ScratchFolder dir_{"og-anim-manager"};
};

TEST_F(ArmatureDataManagerTest, LoadsArmaturesAndTheAtlasesTheyName) {
    auto& mgr = ArmatureDataManager::getInstance();
    ASSERT_TRUE(mgr.addArmatureFileInfo(path("owl/owl.ExportJson")));
    ASSERT_NE(mgr.getArmatureData("owl"), nullptr);
    EXPECT_EQ(mgr.getArmatureData("owl")->movements[0].name, "fly");
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance().hasSpriteFrame("owl_body.png"));
    mgr.removeArmatureFileInfo(path("owl/owl.ExportJson"));
    EXPECT_EQ(mgr.getArmatureData("owl"), nullptr);
}

TEST_F(ArmatureDataManagerTest, MissingOrMalformedFilesAddNothingAndAreLoggedOnce) {
    auto& mgr = ArmatureDataManager::getInstance();
    // Clears what earlier loads logged, so the count below belongs to this test alone.
    eng::log::resetMissingAssets();
    EXPECT_FALSE(mgr.addArmatureFileInfo(path("none.ExportJson")));
    EXPECT_FALSE(mgr.addArmatureFileInfo(path("none.ExportJson")));
    EXPECT_FALSE(mgr.addArmatureFileInfo(path("broken.ExportJson")));
    // Three failed loads but two different paths: the repeated one is counted once.
    EXPECT_EQ(eng::log::missingAssetCount(), 2u);
    EXPECT_FALSE(mgr.isFileLoaded(path("broken.ExportJson")));
}

TEST_F(ArmatureDataManagerTest, AsyncCallbacksArriveNextFrameInRequestOrder) {
    auto& mgr = ArmatureDataManager::getInstance();
    std::vector<std::pair<std::string, float>> calls;
    auto record = [&calls](const char* tag) {
        return [&calls, tag](float percent) { calls.emplace_back(tag, percent); };
    };
    mgr.addArmatureFileInfoAsync(path("owl/owl.ExportJson"), record("owl"));
    mgr.addArmatureFileInfoAsync(path("none.ExportJson"), record("missing"));
    mgr.addArmatureFileInfoAsync(path("owl/owl0.png"), path("owl/owl0.plist"), path("broken.ExportJson"),
                                 record("broken"));
    // Even the request for a missing file must not call back from inside the request itself.
    EXPECT_TRUE(calls.empty());
    frames(1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].first, "owl");
    EXPECT_EQ(calls[1].first, "missing");
    EXPECT_EQ(calls[2].first, "broken");
    // The argument is the share of requests finished so far: 1/3 after the first of three and 1
    // after the last. Failed loads count as finished too, so progress still reaches 1.
    EXPECT_NEAR(calls[0].second, 1.f / 3.f, 1e-6f);
    EXPECT_EQ(calls[2].second, 1.f);
    EXPECT_NE(mgr.getArmatureData("owl"), nullptr);
    // Extra frames show that each request calls back once only.
    frames(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ArmatureDataManagerTest, ALoadRequestedFromACallbackCallsBackOneFrameLater) {
    auto& mgr = ArmatureDataManager::getInstance();
    std::vector<uint64_t> at;
    mgr.addArmatureFileInfoAsync(path("owl/owl.ExportJson"), [&](float) {
        at.push_back(eng::Director::getInstance().getTotalFrames());
        mgr.addArmatureFileInfoAsync(path("none.ExportJson"), [&](float) {
            at.push_back(eng::Director::getInstance().getTotalFrames());
        });
    });
    frames(3);
    // The outer callback runs in the frame counted 0 and the nested one in frame 1. A callback
    // that keeps asking for loads therefore can't hold up a single frame.
    EXPECT_EQ(at, (std::vector<uint64_t>{0, 1}));
}

TEST_F(ArmatureDataManagerTest, ALaterFileMayRedefineAnArmature) {
    auto& mgr = ArmatureDataManager::getInstance();
    const char* other = R"({"armatures": [{"name": "owl", "bones": []}]})";
    ASSERT_TRUE(mgr.addArmatureFileInfo(path("owl/owl.ExportJson")));
    ASSERT_TRUE(mgr.addArmatureFileData(other, "other.ExportJson"));
    // Removing the first file must not take away the definition that replaced its own. The empty
    // bone list shows which survived, as the first owl has one bone.
    mgr.removeArmatureFileInfo(path("owl/owl.ExportJson"));
    ASSERT_NE(mgr.getArmatureData("owl"), nullptr);
    EXPECT_TRUE(mgr.getArmatureData("owl")->bones.empty());
}

}  // namespace
