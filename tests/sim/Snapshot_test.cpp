/*
 * Builds scenes, dialogs and stores by hand and checks the JSON snapshot made from them. The
 * snapshot reads two sources: the Director for frame, time and the running scene, and the hooks
 * for which nodes count as dialogs, for the store and for extra sections. A test therefore sets up
 * both before it calls the snapshot helper, which parses the text back into a document. A few
 * checks ask for the main layer's name directly, without a running scene.
 */
#include "src/sim/Snapshot.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/StoreSnapshot.h"
#include "support/EngineFixture.h"

namespace {

class SnapshotTest : public ogtest::EngineTest {
protected:
    rapidjson::Document snapshot() {
        rapidjson::Document doc;
        doc.Parse(sim::snapshotJson(hooks).c_str());
        EXPECT_FALSE(doc.HasParseError());
        return doc;
    }
    eng::Node* add(eng::Node* parent, eng::RefPtr<eng::Node> n, const std::string& name, int z = 0) {
        parent->addChild(n.get(), z, name);
        // The parent keeps the child alive, so the raw pointer is good only while the parent holds
        // it.
        return n.get();
    }
    sim::HarnessHooks hooks;
};

TEST_F(SnapshotTest, HarnessKeysWithoutAScene) {
    rapidjson::Document doc = snapshot();
    EXPECT_EQ(doc["frame"].GetUint64(), 0u);
    EXPECT_EQ(doc["time"].GetDouble(), 0.0);
    EXPECT_STREQ(doc["scene"].GetString(), "");
    EXPECT_TRUE(doc["dialogs"].IsArray());
    EXPECT_TRUE(doc["store"].IsObject());
    // With no store set in the hooks the key is still there, as an empty object, so readers need
    // no check for it.
    EXPECT_EQ(doc["store"].MemberCount(), 0u);
}

TEST_F(SnapshotTest, SceneIsTheFirstNamedChildElseTheSceneName) {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    scene->setName("Root");
    EXPECT_EQ(sim::mainLayerName(scene.get()), "Root");
    // This child has no name and is passed over, although it was added first.
    scene->addChild(eng::Node::create());
    add(scene.get(), eng::Node::create(), "GameScene", 0);
    // Also named, but its high z puts it behind GameScene, which is the one reported.
    add(scene.get(), eng::Node::create(), "RecieveFromAndroid", 9999);
    EXPECT_EQ(sim::mainLayerName(scene.get()), "GameScene");
    EXPECT_EQ(sim::mainLayerName(nullptr), "");
}

TEST_F(SnapshotTest, FrameAndTimeFollowTheDirector) {
    eng::Director::getInstance().runWithScene(eng::Scene::create().get());
    frames(812);
    rapidjson::Document doc = snapshot();
    EXPECT_EQ(doc["frame"].GetUint64(), 812u);
    // 812 frames of 1/40 s make 20.3 s.
    EXPECT_DOUBLE_EQ(doc["time"].GetDouble(), 20.3);
}

// A type of its own, so that a dialog can be recognised by class when its name isn't registered.
struct FakeDialog : eng::Layer {
    FakeDialog() = default;
};

TEST_F(SnapshotTest, DialogsBottomToTopByNameOrClass) {
    hooks.dialogs.addName("PBGameSet");
    hooks.dialogs.addClass<FakeDialog>("CGameWin");
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::Node* layer = add(scene.get(), eng::Node::create(), "GameScene");
    // Added before PBGameSet but with the higher z, 20 against 10, so it has to come second: the
    // list follows z, not the order of adding. With no name of its own it is reported under the
    // name registered for its class.
    add(layer, eng::RefPtr<eng::Node>(new FakeDialog()), "", 20);
    add(layer, eng::Node::create(), "PBGameSet", 10);
    // Recognised by class as well, but a node's own name wins over the registered one.
    add(layer, eng::RefPtr<eng::Node>(new FakeDialog()), "onlineLayer", 30);
    add(layer, eng::Node::create(), "NotADialog", 40);
    eng::Director::getInstance().runWithScene(scene.get());
    rapidjson::Document doc = snapshot();
    const rapidjson::Value& d = doc["dialogs"];
    ASSERT_EQ(d.Size(), 3u);
    EXPECT_STREQ(d[0].GetString(), "PBGameSet");
    EXPECT_STREQ(d[1].GetString(), "CGameWin");
    EXPECT_STREQ(d[2].GetString(), "onlineLayer");
}

TEST_F(SnapshotTest, SectionsFollowInOrderAndNullLeavesOut) {
    hooks.snapshot.addSection("play", [](auto&) { return rapidjson::Value(1); });
    hooks.snapshot.addSection("absent", [](auto&) { return rapidjson::Value(); });
    hooks.snapshot.addSection("extra", [](auto&) { return rapidjson::Value(true); });
    // Adding a name again replaces the section's value but keeps its place: play becomes 2 and
    // still comes before extra.
    hooks.snapshot.addSection("play", [](auto&) { return rapidjson::Value(2); });
    rapidjson::Document doc = snapshot();
    EXPECT_EQ(doc["play"].GetInt(), 2);
    EXPECT_FALSE(doc.HasMember("absent"));
    std::vector<std::string> keys;
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) keys.push_back(it->name.GetString());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"frame", "time", "scene", "dialogs", "store", "play", "extra"}));
}

TEST_F(SnapshotTest, StoreKeysKeepTheirTypes) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("og-snapshot-" + std::to_string(getpid()));
    eng::KeyValueStore store;
    // The folder isn't created by the test, so opening the store has to make it.
    ASSERT_TRUE(store.open((dir / "save.db").string()));
    store.setInt("INT_INT_GOLD_NUM", 1000);
    store.setBool("BOOL_IS_SOUND_OPEN", true);
    // Too large for 32 bits, so it shows that the value passes through at full width.
    store.setInt64("LONG_LONG_EXIT_TIME", 1700000000123);
    store.setFloat("FLOAT_FLOAT_ONLINE_TIME", 0.1f);
    store.setString("NAME", "ab\"c");
    // The callback holds the store by reference and runs when the snapshot is taken, so the store
    // has to be open until then.
    hooks.snapshot.setStore([&store](auto& alloc) { return sim::storeSnapshot(store, alloc); });
    rapidjson::Document doc = snapshot();
    const rapidjson::Value& s = doc["store"];
    EXPECT_EQ(s["INT_INT_GOLD_NUM"].GetInt(), 1000);
    EXPECT_TRUE(s["BOOL_IS_SOUND_OPEN"].IsTrue());
    EXPECT_EQ(s["LONG_LONG_EXIT_TIME"].GetInt64(), 1700000000123);
    // Widened directly, 0.1f would be about 0.1000000015 as a double and fail here, so the float
    // has to be written as its short decimal.
    EXPECT_DOUBLE_EQ(s["FLOAT_FLOAT_ONLINE_TIME"].GetDouble(), 0.1);
    EXPECT_STREQ(s["NAME"].GetString(), "ab\"c");
    store.close();
    std::filesystem::remove_all(dir);
}

}  // namespace
