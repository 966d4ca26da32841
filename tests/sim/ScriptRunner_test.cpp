/*
 * Runs short scripts through ScriptRunner on a headless loop, over a scene with one layer and one
 * button. The helper run() parses the text, makes a new runner over the shared loop and hooks, and
 * keeps it so that a test can ask it for its frame count. The scene, the hooks and the director's
 * frame total carry on from one run to the next within a test. Messages sent under "Java_call_C"
 * are collected for the tests to compare.
 */
#include "src/sim/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/notify/StringObject.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformBridge.h"
#include "src/app/GameApplication.h"
#include "src/sim/Harness.h"
#include "src/sim/HarnessHooks.h"
#include "support/EngineFixture.h"

namespace {

class ScriptRunnerTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        GameApplication::connectLayers();
        scene = eng::Scene::create();
        eng::RefPtr<eng::Node> layer = eng::Node::create();
        scene->addChild(layer.get(), 0, "TestLayer");
        eng::RefPtr<eng::Node> button = eng::Node::create();
        // Size and position together put the button's centre at (125, 125), which the tap test
        // relies on.
        button->setContentSize({50.f, 50.f});
        button->setPosition(100.f, 100.f);
        layer->addChild(button.get(), 0, "ok");
        eng::Director::getInstance().runWithScene(scene.get());
        // The observer casts without checking, so whatever is posted under this name has to be a
        // StringObject.
        eng::NotificationCenter::getInstance().addObserver(
            this,
            [this](eng::Ref* o) { messages.push_back(static_cast<eng::StringObject*>(o)->getString()); },
            "Java_call_C");
    }
    void TearDown() override {
        // The test's own reference goes first, so it does not keep the scene alive through the
        // teardown of the base class.
        scene.reset();
        platform::PlatformBridge::destroyInstance();
        EngineTest::TearDown();
    }
    // An empty maxFrames means no limit. A script that does not parse is reported, but the runner
    // is still started with it.
    sim::RunResult run(const std::string& text, std::optional<int64_t> maxFrames = {},
                       bool autoplay = false) {
        sim::Script script = sim::parseScript(text);
        EXPECT_TRUE(script.ok()) << script.error;
        runner = std::make_unique<sim::ScriptRunner>(loop, hooks, maxFrames, autoplay);
        return runner->run(script);
    }
    // Counts the frames of all runs in the test so far, not just those of the latest one.
    int64_t frameCount() const { return int64_t(eng::Director::getInstance().getTotalFrames()); }

    // Has to be declared before the harness, because members are built in that order and the
    // harness fills these hooks while it is being built.
    sim::HarnessHooks hooks;
    sim::Harness harness{hooks};  // registers the built-in conditions
    eng::HeadlessRunner loop;
    std::unique_ptr<sim::ScriptRunner> runner;
    eng::RefPtr<eng::Scene> scene;
    std::vector<std::string> messages;
};

TEST_F(ScriptRunnerTest, FramesLinesRunFrames) {
    // 5 + 0 + 2 makes 7, so a line asking for 0 frames is allowed and adds nothing.
    EXPECT_TRUE(run("{\"frames\":5}\n{\"frames\":0}\n{\"frames\":2}").ok());
    EXPECT_EQ(frameCount(), 7);
    EXPECT_EQ(runner->framesRun(), 7);
}

TEST_F(ScriptRunnerTest, MaxFramesEndsTheRunWithoutError) {
    // The limit of 30 is reached inside the first line. The tap after it would fail, so a result
    // without an error shows that it was never tried.
    EXPECT_TRUE(run("{\"frames\":100}\n{\"tap\":\"missing\"}", 30).ok());
    EXPECT_EQ(frameCount(), 30);
}

TEST_F(ScriptRunnerTest, WithoutAScriptHeadlessRunsToMaxFramesOrNotAtAll) {
    EXPECT_TRUE(run("", 7).ok());
    EXPECT_EQ(frameCount(), 7);
    // With neither a script nor a limit the run ends at once, and the total stays at the 7 frames
    // of the run before.
    EXPECT_TRUE(run("").ok());
    EXPECT_EQ(frameCount(), 7);
}

TEST_F(ScriptRunnerTest, TapTouchesTheCentreOfTheNamedNode) {
    std::vector<eng::Vec2> seen;
    eng::RefPtr<eng::TouchListener> l = eng::TouchListener::create();
    l->onTouchBegan = [&](eng::Touch& t) {
        seen.push_back(t.location);
        // Takes the touch, so that its end is delivered to this listener as well.
        return true;
    };
    l->onTouchEnded = [&](eng::Touch& t) { seen.push_back(t.location); };
    eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(l.get(), -1);
    EXPECT_TRUE(run("{\"tap\":\"TestLayer/ok\"}").ok());
    // The button starts at 100 and is 50 wide and high, so its centre is 100 + 25 = 125 both ways.
    // The touch begins and ends there, all within one frame.
    EXPECT_EQ(seen, (std::vector<eng::Vec2>{{125.f, 125.f}, {125.f, 125.f}}));
    EXPECT_EQ(frameCount(), 1);
}

TEST_F(ScriptRunnerTest, TapOnNothingStopsWithTheLine) {
    sim::RunResult r = run("{\"frames\":1}\n{\"tap\":\"nothing\"}\n{\"frames\":5}");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error, "script line 2: tap \"nothing\": no visible node matches");
    // Only the first line ran: the script stops at the failed tap and does not go on to the five
    // frames after it.
    EXPECT_EQ(frameCount(), 1);
}

TEST_F(ScriptRunnerTest, UntilWaitsForTheCondition) {
    // Adds the node a quarter of a second later, which is expected to take about ten frames. The
    // checks below allow one frame either way.
    scene->scheduleOnce([this](float) { scene->addChild(eng::Node::create().get(), 0, "late"); }, 0.25f,
                        "add");
    EXPECT_TRUE(run("{\"until\":\"scene:TestLayer\"}").ok());
    // A condition that already holds costs no frame, as it is tested before the first one runs.
    EXPECT_EQ(frameCount(), 0);
    EXPECT_TRUE(run("{\"until\":\"visible:late\",\"max_frames\":40}").ok());
    EXPECT_GE(frameCount(), 9);
    EXPECT_LE(frameCount(), 11);
}

TEST_F(ScriptRunnerTest, UntilThatRunsOutFails) {
    sim::RunResult r = run("{\"until\":\"dialog:CGameWin\",\"max_frames\":5}");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error, "script line 1: until \"dialog:CGameWin\" not met within 5 frames");
    // All five frames are used before the wait gives up.
    EXPECT_EQ(frameCount(), 5);
}

TEST_F(ScriptRunnerTest, UnregisteredConditionIsNotAvailableYet) {
    // A condition nobody has registered gets an error of its own, so it cannot be mistaken for a
    // wait that ran out.
    sim::RunResult r = run("{\"until\":\"won\"}");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find("\"won\" is not available yet"), std::string::npos) << r.error;
    // Conditions can be added at any time between runs, and the next run finds them.
    hooks.conditions.add("won", [](const std::string&) { return true; });
    EXPECT_TRUE(run("{\"until\":\"won\"}").ok());
}

TEST_F(ScriptRunnerTest, BackKeyRaisesTheKeyAndTellsTheGameToExit) {
    int backs = 0;
    eng::RefPtr<eng::KeyListener> k = eng::KeyListener::create();
    k->onKeyPressed = [&](eng::KeyCode code) { backs += code == eng::KeyCode::Back; };
    eng::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(k.get(), 1);
    // One script line has two effects: the key event reaches the listener, and the game receives
    // the "ExitGame" message.
    EXPECT_TRUE(run("{\"key\":\"back\"}").ok());
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"ExitGame"});
}

TEST_F(ScriptRunnerTest, MessagesAndVideoActBetweenFrames) {
    // An ad has to be playing first, or the check that it has stopped would prove nothing.
    platform::PlatformBridge::getInstance().playVideoAd();
    EXPECT_TRUE(run("{\"message\":\"ward_true\"}\n{\"video_closed\":true}").ok());
    EXPECT_EQ(messages, std::vector<std::string>{"ward_true"});
    EXPECT_FALSE(platform::PlatformBridge::getInstance().isVideoPlaying());
    // Neither line needs a frame to take effect.
    EXPECT_EQ(frameCount(), 0);
}

TEST_F(ScriptRunnerTest, AdvanceClockMovesAPinnedClockAndPinsARealOne) {
    eng::WallClock::pin(100);
    EXPECT_TRUE(run("{\"advance_clock\":50}").ok());
    // The pinned clock moves by exactly the given seconds: 100 + 50 = 150.
    EXPECT_EQ(eng::WallClock::now(), 150);
    eng::WallClock::unpin();
    int64_t before = eng::WallClock::now();
    EXPECT_TRUE(run("{\"advance_clock\":86400}").ok());
    EXPECT_TRUE(eng::WallClock::pinned());
    // Not an exact comparison, since the real clock may tick between reading it and running the
    // line.
    EXPECT_GE(eng::WallClock::now(), before + 86400);
}

TEST_F(ScriptRunnerTest, AutoplayerEndsTheRunWhenItSeesAResult) {
    int calls = 0;
    // The first three calls return false and the fourth returns true. Three frames have run by
    // then, so the hook is asked before each frame and its true ends the run without another one.
    hooks.autoplayFrame = [&] { return ++calls > 3; };
    EXPECT_TRUE(run("", std::nullopt, true).ok());
    EXPECT_EQ(frameCount(), 3);
}

TEST_F(ScriptRunnerTest, DumpLineWritesTheSnapshot) {
    // The process id in the name keeps test programs running at the same time from writing to the
    // same file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("og-dump-" + std::to_string(getpid()))).string();
    EXPECT_TRUE(run("{\"frames\":3}\n{\"dump\":\"" + path + "\"}").ok());
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The dump must begin with the frame number, which is 3 because the dump line comes after
    // three frames.
    EXPECT_EQ(text.rfind("{\"frame\":3,", 0), 0u) << text;
    EXPECT_NE(text.find("\"scene\":\"TestLayer\""), std::string::npos);
    std::filesystem::remove(path);
}

}  // namespace
