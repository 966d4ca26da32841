/*
 * Checks that the pause dialog stops a play screen and lets it go on without losing or gaining a
 * step. A small clockwork of one action, one per-frame update and one interval timer runs on the
 * screen and is sampled after each frame. The central test records a paused run and an unpaused
 * control run of equal length, then shows that the first is the second with a block of still
 * frames put in. The other tests cover how the dialog opens, its own animation, giving up, and
 * taps that must not count.
 */
#include "src/common/PauseLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/sched/Scheduler.h"
#include "tests/app/dialogs/DialogFixture.h"

namespace {

// What runs on a play screen by schedule and by action, frame by frame.
struct Clockwork {
    eng::Node* mover = nullptr;  // MoveBy 100 px over 1 s (40 frames)
    int updates = 0;             // per-frame update of priority 0
    int timer = 0;               // 0.1 s interval callback
    // Left out of Sample because it keeps counting during a pause; within it, frozen samples could
    // never compare equal.
    int engine = 0;              // engine update at system priority

    struct Sample {
        float x;
        int updates;
        int timer;
        bool operator==(const Sample&) const = default;
    };
    Sample sample() const { return {mover->getPositionX(), updates, timer}; }
};

using Frames = std::vector<Clockwork::Sample>;

// One part of each sample, as a series of numbers.
template <class Part>
std::vector<float> series(const Frames& run, Part part) {
    // The cast to float lets the position and the integer counters go through the same comparison
    // helpers.
    std::vector<float> out;
    for (const Clockwork::Sample& s : run) out.push_back(float(s.*part));
    return out;
}

// Frames from `at` on that still show the value of frame `at - 1`.
size_t frozenFrom(const std::vector<float>& s, size_t at) {
    // Needs at to be 1 or more, as it compares with the frame before. For the values 1, 2, 2, 2, 3
    // and at = 2 it compares with the 2 at index 1 and returns 2 still frames.
    size_t n = 0;
    while (at + n < s.size() && s[at + n] == s[at - 1]) ++n;
    return n;
}

// The paused run is the control run with `frozen` frames put in at `at`.
void expectShifted(const std::vector<float>& paused, const std::vector<float>& control, size_t at,
                   size_t frozen) {
    // Up to at both runs must agree frame for frame; from there the paused run lags by frozen.
    // With at = 10 and frozen = 31, frame 41 of the paused run must equal frame 10 of the control.
    for (size_t i = 0; i < at; ++i) EXPECT_EQ(paused[i], control[i]) << "frame " << i;
    for (size_t i = at; i + frozen < paused.size(); ++i)
        EXPECT_EQ(paused[i + frozen], control[i]) << "active frame " << i;
}

class PauseLayerTest : public DialogTest {
protected:
    void TearDown() override {
        eng::Scheduler& s = eng::Director::getInstance().getScheduler();
        // The scheduled callbacks capture this fixture and use addresses inside it as targets, so
        // they have to come off before the fixture is gone.
        s.unscheduleAllForTarget(&clock_);
        s.unscheduleAllForTarget(&clock_.engine);
        // The handler is static and the tests' lambdas refer to their own local variables, so it
        // must not outlive the test that set it.
        PauseLayer::setGiveUp(nullptr);
        DialogTest::TearDown();
    }

    // A play screen with the clockwork running.
    eng::Layer* screenWithClockwork() {
        eng::Layer* screen = openScreen("GameScene");
        eng::RefPtr<eng::Node> mover = eng::Node::create();
        screen->addChild(mover);
        mover->runAction(eng::MoveBy::create(1.f, {100.f, 0.f}));
        clock_.mover = mover.get();
        eng::Scheduler& s = eng::Director::getInstance().getScheduler();
        s.scheduleUpdate(&clock_, 0, false, [this](float) { ++clock_.updates; });
        // The address of the engine counter serves as a second target, which gives this update its
        // own entry and priority beside the one registered for clock_.
        s.scheduleUpdate(&clock_.engine, eng::Scheduler::kPrioritySystem, false,
                         [this](float) { ++clock_.engine; });
        screen->schedule([this](float) { ++clock_.timer; }, "timer", 0.1f);
        return screen;
    }
    // The clockwork sampled after each of `n` frames.
    Frames record(int n) {
        Frames out;
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back(clock_.sample());
        }
        return out;
    }

    Clockwork clock_;
};

TEST_F(PauseLayerTest, OpensNamedOnTheScreenAtZ130WithAnAd) {
    eng::Layer* screen = openScreen("GameScene");
    PauseLayer* pause = PauseLayer::pause_game(screen);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getParent(), screen);
    EXPECT_EQ(pause->getName(), "PauseLayer");
    EXPECT_EQ(pause->getLocalZOrder(), 130);
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), 1);
    EXPECT_NE(pause->getPanel(), nullptr);
    EXPECT_NE(pause->getResumeButton(), nullptr);
    EXPECT_NE(pause->getExitButton(), nullptr);
    EXPECT_EQ(PauseLayer::pause_game(nullptr), nullptr);
}

TEST_F(PauseLayerTest, FreezesTheScreenAndResumeGoesOnExactlyWhereItStopped) {
    constexpr size_t kBefore = 10;
    eng::Layer* screen = screenWithClockwork();
    Frames paused = record(kBefore);
    const Clockwork::Sample atPause = paused.back();
    // Kept apart from the sample: this counter must grow by exactly 30 over the 30 paused frames
    // while the sampled values stand still.
    const int engineAtPause = clock_.engine;

    PauseLayer* pause = PauseLayer::pause_game(screen);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->getPausedTargets().empty());
    EXPECT_FALSE(pause->getPausedActionTargets().empty());
    const Frames frozen = record(30);
    for (const Clockwork::Sample& s : frozen) EXPECT_EQ(s, atPause);
    EXPECT_EQ(clock_.engine, engineAtPause + 30) << "engine updates are never paused";
    paused.insert(paused.end(), frozen.begin(), frozen.end());

    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    const eng::Vec2 resume = centreOf(*pause->getResumeButton());
    // The touches are queued by hand, not sent through tap(), so that each frame they take is
    // recorded. The paused run then holds 10 + 30 + 1 + 45 = 86 samples with no gap.
    events.queueTouch(eng::TouchPhase::Began, 0, resume);
    paused.push_back(record(1).back());
    events.queueTouch(eng::TouchPhase::Ended, 0, resume);
    const Frames after = record(45);
    paused.insert(paused.end(), after.begin(), after.end());
    EXPECT_EQ(screen->getChildByName("PauseLayer"), nullptr) << "removed 0.1 s after the tap";
    // The move needs 40 frames and had 10 before the pause, so the 45 frames after the release
    // leave time for the remaining 30 and for the delay before the thaw.
    EXPECT_FLOAT_EQ(clock_.mover->getPositionX(), 100.f);

    // The same clockwork on a screen that is never paused.
    eng::Director::getInstance().getScheduler().unscheduleAllForTarget(&clock_);
    // Starts the counters at zero again, so that control frame 0 stands for the same moment as
    // paused frame 0.
    clock_ = {};
    screenWithClockwork();
    const Frames control = record(int(paused.size()));

    const std::vector<float> x = series(paused, &Clockwork::Sample::x);
    const std::vector<float> updates = series(paused, &Clockwork::Sample::updates);
    const size_t actionsFrozen = frozenFrom(x, kBefore);
    const size_t scheduleFrozen = frozenFrom(updates, kBefore);
    // Frozen for the 30 frames and the tap's first; the actions one frame
    // more, as the thaw runs in the action phase after the mover's step.
    EXPECT_EQ(scheduleFrozen, 31u);
    EXPECT_EQ(actionsFrozen, scheduleFrozen + 1);
    expectShifted(x, series(control, &Clockwork::Sample::x), kBefore, actionsFrozen);
    expectShifted(updates, series(control, &Clockwork::Sample::updates), kBefore, scheduleFrozen);
    // The timer fires every 0.1 s, about every fourth frame, so still values alone do not show a
    // pause. Its shift is therefore taken from the per-frame update.
    expectShifted(series(paused, &Clockwork::Sample::timer), series(control, &Clockwork::Sample::timer),
                  kBefore, scheduleFrozen);
}

TEST_F(PauseLayerTest, TheDialogItselfKeepsMoving) {
    eng::Layer* screen = screenWithClockwork();
    frames(5);
    PauseLayer* pause = PauseLayer::pause_game(screen);
    frames(2);
    eng::ui::Widget* resume = pause->getResumeButton();
    ASSERT_GT(resume->getNumberOfRunningActions(), 0u);
    ASSERT_GT(pause->getExitButton()->getNumberOfRunningActions(), 0u);
    // The wobble waits 1 s, then squeezes the button.
    bool wobbled = false;
    // Sixty frames are 1.5 s, which leaves half a second after the wobble's 1 s wait for the scale
    // to change.
    for (int i = 0; i < 60 && !wobbled; ++i) {
        frames(1);
        wobbled = resume->getScaleX() != 1.f;
    }
    EXPECT_TRUE(wobbled);
    ASSERT_NE(pause->getOwl(), nullptr);
    EXPECT_EQ(pause->getOwl()->getParent(), pause->getPanel());
    EXPECT_EQ(pause->getOwl()->getLocalZOrder(), PauseLayer::kOwlZ);
    EXPECT_TRUE(pause->getOwl()->getAnimation()->isPlaying());
    const eng::Size panel = pause->getPanel()->getContentSize();
    EXPECT_EQ(pause->getOwl()->getPosition(), (eng::Vec2{panel.width / 2, panel.height / 2 + 75.f}));
}

TEST_F(PauseLayerTest, GivingUpEndsTheLevelOnTheScreenAndLeavesItFrozen) {
    eng::Layer* screen = screenWithClockwork();
    std::vector<eng::Node*> gaveUp;
    PauseLayer::setGiveUp([&](eng::Node& s) { gaveUp.push_back(&s); });
    frames(5);
    PauseLayer* pause = PauseLayer::pause_game(screen);
    // Sampled after the pause has begun, so the last check covers the time since then: giving up
    // removes the dialog but must not set the clockwork going again.
    const Clockwork::Sample atPause = clock_.sample();
    const int ads = platform::PlatformBridge::getInstance().interstitialsShown();

    tap(pause->getExitButton());
    // The handler must have run exactly once and been given this very screen, since the list is
    // compared as a whole.
    EXPECT_EQ(gaveUp, std::vector<eng::Node*>{screen});
    EXPECT_EQ(platform::PlatformBridge::getInstance().interstitialsShown(), ads + 1);
    EXPECT_EQ(screen->getChildByName("PauseLayer"), nullptr);
    for (const Clockwork::Sample& s : record(20)) EXPECT_EQ(s, atPause);
}

TEST_F(PauseLayerTest, OnlyTheFirstTapCountsAndACancelledOneNone) {
    eng::Layer* screen = screenWithClockwork();
    int gaveUp = 0;
    PauseLayer::setGiveUp([&](eng::Node&) { ++gaveUp; });
    PauseLayer* pause = PauseLayer::pause_game(screen);
    frames(1);
    const eng::Vec2 exit = centreOf(*pause->getExitButton());
    // Press on the exit, release in the corner: the click has sounded at the press, but the dialog
    // stays and nothing is given up.
    touch(eng::TouchPhase::Began, exit);
    touch(eng::TouchPhase::Ended, {5, 5});
    EXPECT_EQ(gaveUp, 0);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(screen->getChildByName("PauseLayer"), pause);

    tap(pause->getResumeButton());
    // The dialog lingers for 0.1 s after the resume tap. An exit tap in that time must not end the
    // level that the player has just chosen to continue.
    touch(eng::TouchPhase::Began, exit);
    touch(eng::TouchPhase::Ended, exit);
    EXPECT_EQ(gaveUp, 0) << "leaving already";
    frames(4);
    EXPECT_EQ(screen->getChildByName("PauseLayer"), nullptr);
}

}  // namespace
