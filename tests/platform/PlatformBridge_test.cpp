/*
 * Checks the bridge between the platform and the game in both directions: texts sent to the game,
 * and requests for video and interstitial ads. The fixture connects the game's layers, runs an
 * empty scene and records what arrives under the "Java_call_C" notification. Messages pass through
 * a table of native entries, so the later tests swap that table for an empty one and for their own
 * functions. The bridge is a single shared instance and is destroyed after each test.
 */
#include "platform/PlatformBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/notify/StringObject.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/NativeEntries.h"
#include "src/app/GameApplication.h"
#include "support/EngineFixture.h"

namespace {

class PlatformBridgeTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        // This runs anew before each test, which matters because two tests below replace the
        // native entries.
        GameApplication::connectLayers();
        scene = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene.get());
        eng::NotificationCenter::getInstance().addObserver(
            this,
            [this](eng::Ref* object) {
                auto* text = dynamic_cast<eng::StringObject*>(object);
                // An object that is not text is recorded under a marker, so it shows up as a
                // mismatch and is not lost.
                received.push_back(text ? text->getString() : "<no text>");
            },
            "Java_call_C");
    }
    void TearDown() override {
        scene.reset();
        // The bridge keeps its message list, counters and video settings, so without this they
        // would carry over into the next test.
        platform::PlatformBridge::destroyInstance();
        EngineTest::TearDown();
    }
    platform::PlatformBridge& bridge() { return platform::PlatformBridge::getInstance(); }

    eng::RefPtr<eng::Scene> scene;
    std::vector<std::string> received;
};

TEST_F(PlatformBridgeTest, BackKeyAsksTheGameToExit) {
    bridge().backKey();
    EXPECT_EQ(received, std::vector<std::string>{"ExitGame"});
    EXPECT_EQ(bridge().messagesSent(), std::vector<std::string>{"ExitGame"});
}

TEST_F(PlatformBridgeTest, MessagesArriveAsTextUnderTheBridgeName) {
    bridge().sendToGame("Touch_trueNow");
    // An empty text still counts as a message and must arrive as one.
    bridge().sendToGame("");
    EXPECT_EQ(received, (std::vector<std::string>{"Touch_trueNow", ""}));
}

TEST_F(PlatformBridgeTest, VideoIsAvailableUnlessSwitchedOff) {
    EXPECT_TRUE(bridge().hasVideoAd());
    bridge().setVideoAvailable(false);
    EXPECT_FALSE(bridge().hasVideoAd());
    bridge().playVideoAd();
    // The request is counted even though no video can play.
    EXPECT_EQ(bridge().videoRequests(), 1);
    EXPECT_FALSE(bridge().isVideoPlaying());
}

TEST_F(PlatformBridgeTest, RecordedVideoPlaysUntilReportedClosed) {
    bridge().playVideoAd();
    bridge().playVideoAd();  // a second request while one plays changes nothing
    // 200 frames are far more than a shown video lasts, so a recorded one clearly does not end by
    // time.
    frames(200);
    EXPECT_TRUE(bridge().isVideoPlaying());
    // Both requests are counted, although the second starts nothing. The single closeVideo() below
    // is enough to end the playback.
    EXPECT_EQ(bridge().videoRequests(), 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    bridge().closeVideo();
    EXPECT_FALSE(bridge().isVideoPlaying());
}

TEST_F(PlatformBridgeTest, ShownVideoCoversTheSceneForTwoSeconds) {
    bridge().setVideoPlayback(platform::VideoPlayback::Shown);
    bridge().playVideoAd();
    eng::Node* overlay = scene->getChildByName("PlatformVideo");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), platform::PlatformBridge::kVideoZOrder);
    // Two seconds are 80 frames at 40 a second. After 79 the video must still play, and after 81
    // it must be over and its overlay gone.
    frames(79);
    EXPECT_TRUE(bridge().isVideoPlaying());
    frames(2);
    EXPECT_FALSE(bridge().isVideoPlaying());
    EXPECT_EQ(scene->getChildByName("PlatformVideo"), nullptr);
}

TEST_F(PlatformBridgeTest, ShownVideoEndsEvenWhenTheSceneChangesUnderIt) {
    bridge().setVideoPlayback(platform::VideoPlayback::Shown);
    bridge().playVideoAd();
    // The overlay hangs in the old scene, which no longer runs, so the end of the video must not
    // depend on that scene's frames.
    eng::Director::getInstance().replaceScene(eng::Scene::create().get());
    frames(81);
    EXPECT_FALSE(bridge().isVideoPlaying());
}

TEST_F(PlatformBridgeTest, EntriesTheGameDidNotRegisterAreSkipped) {
    // The empty braces leave both entries unset. The bridge must skip the calls but still keep its
    // own record of messages and playback.
    platform::setNativeEntries({});
    bridge().sendToGame("ExitGame");
    bridge().playVideoAd();
    bridge().closeVideo();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(bridge().messagesSent(), std::vector<std::string>{"ExitGame"});
    EXPECT_FALSE(bridge().isVideoPlaying());
}

TEST_F(PlatformBridgeTest, RegisteredEntriesAreTheOnesCalled) {
    // The lambdas below capture nothing, so they report through statics. Statics outlive the test
    // body and are therefore reset first, in case the test is repeated in one process.
    static int closed = 0;
    static std::string heard;
    closed = 0;
    heard.clear();
    platform::setNativeEntries(
        {[] { ++closed; }, [](void*, void*, const char* message) { heard = message; }});
    bridge().sendToGame("Touch_trueNow");
    bridge().playVideoAd();
    bridge().closeVideo();
    EXPECT_EQ(heard, "Touch_trueNow");
    EXPECT_EQ(closed, 1);
    // The game's own entry has been replaced, so nothing is posted to the observer.
    EXPECT_TRUE(received.empty());
}

TEST_F(PlatformBridgeTest, InterstitialsAreCounted) {
    bridge().showInterAd();
    bridge().showInterAd();
    EXPECT_EQ(bridge().interstitialsShown(), 2);
}

}  // namespace
