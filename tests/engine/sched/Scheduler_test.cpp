/*
 * Drives a scheduler by hand through frames of fixed length and checks which callbacks ran, in
 * what order and on which frame. A test registers callbacks against target addresses, then calls
 * frames(), which numbers a frame before stepping the scheduler. The callbacks write to the shared
 * log, a counter or a local list that the test then compares. Time moves only through frames(), so
 * results depend on the frame count and not on a real clock.
 */
#include "engine/sched/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Scheduler;

constexpr float kDt = 1.f / 40.f;

class SchedulerTest : public ::testing::Test {
protected:
    // The counter goes up before the update, so a callback reads the number of the frame it runs
    // in, and the first frame is 1.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            sched.update(kDt);
        }
    }
    // A callback that logs `name` to `log`.
    Scheduler::Callback logs(const std::string& name) {
        // The name is captured by copy because callers pass a temporary string that is gone before
        // the callback runs.
        return [this, name](float) { log.push_back(name); };
    }

    Scheduler sched;
    std::vector<std::string> log;
    int frame = 0;
    // Only the addresses of these are used, as distinct targets; their values play no part.
    int a = 0, b = 0, c = 0, d = 0, e = 0;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInScheduleOrder) {
    sched.scheduleUpdate(&a, 5, false, logs("a5"));
    sched.scheduleUpdate(&b, -1, false, logs("b-1"));
    sched.scheduleUpdate(&c, 0, false, logs("c0"));
    sched.scheduleUpdate(&d, 5, false, logs("d5"));
    sched.scheduleUpdate(&e, -1, false, logs("e-1"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b-1", "e-1", "c0", "a5", "d5"}));
}

// A key is unique per target only, so "k" on a and "k" on b are two timers. Timers keep the order
// of their schedule calls and are not grouped by target, which puts t2 between the two timers of
// a.
TEST_F(SchedulerTest, UpdatesRunBeforeTimersAndTimersInScheduleOrder) {
    sched.schedule(logs("t1"), &a, 0.f, Scheduler::kRepeatForever, 0.f, false, "k");
    sched.schedule(logs("t2"), &b, 0.f, Scheduler::kRepeatForever, 0.f, false, "k");
    sched.schedule(logs("t3"), &a, 0.f, Scheduler::kRepeatForever, 0.f, false, "other");
    sched.scheduleUpdate(&c, 10, false, logs("u"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"u", "t1", "t2", "t3"}));
}

TEST_F(SchedulerTest, ReschedulingAnUpdateMovesItToItsNewPriority) {
    sched.scheduleUpdate(&a, 0, false, logs("a"));
    sched.scheduleUpdate(&b, 1, false, logs("b"));
    // The priority is unchanged here, so a must not gain a second entry. The next call does change
    // it, from 0 to 2, and a then runs after b.
    sched.scheduleUpdate(&a, 0, false, logs("ignored"));
    sched.scheduleUpdate(&a, 2, false, logs("a2"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a2"}));
}

// The repeat count is the number of calls after the first, so 2 gives three calls. A non-zero
// delay stands in for the first interval: delay 0.5 and interval 0.25 fire at 20/40 s and 30/40 s,
// frames 21 and 31.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> firesOn;  // frame numbers within the first 40
};

class TimerTiming : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTiming, FiresOnTheFramesItsTimesName) {
    const TimerCase& tc = GetParam();
    std::vector<int> fired;
    sched.schedule([&](float) { fired.push_back(frame); }, &a, tc.interval, tc.repeat, tc.delay, false, "t");
    frames(40);
    EXPECT_EQ(fired, tc.firesOn);
}

// The first step only starts the clock, so a timer scheduled before frame 1
// has seen (k - 1) / 40 s at frame k.
INSTANTIATE_TEST_SUITE_P(
    Times, TimerTiming,
    ::testing::Values(
        TimerCase{
            "EveryTenthOfASecond", 0.1f, Scheduler::kRepeatForever, 0.f, {5, 9, 13, 17, 21, 25, 29, 33, 37}},
        TimerCase{"TwoRepeats", 0.1f, 2, 0.f, {5, 9, 13}},
        TimerCase{"OnceAfterHalfASecond", 0.f, 0, 0.5f, {21}},
        TimerCase{"DelayThenInterval", 0.25f, 1, 0.5f, {21, 31}},
        TimerCase{"EveryFrameAfterDelay", 0.f, 2, 0.9f, {37, 38, 39}}, TimerCase{"OnceNow", 0.f, 0, 0.f, {1}},
        TimerCase{"FloatInexactInterval", 0.3f, Scheduler::kRepeatForever, 0.f, {13, 25, 37}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, IntervalShorterThanAFrameCatchesUp) {
    int calls = 0;
    std::vector<float> args;
    sched.schedule(
        [&](float dt) {
            ++calls;
            args.push_back(dt);
        },
        &a, 0.02f, Scheduler::kRepeatForever, 0.f, false, "coins");
    // The first frame only starts the clock, so 41 frames make 40/40 = 1 s, and 1 / 0.02 is 50
    // calls. The callback gets its interval as argument, not the longer frame time.
    frames(41);
    EXPECT_EQ(calls, 50);
    EXPECT_EQ(args.front(), 0.02f);
}

TEST_F(SchedulerTest, EveryFrameCallbacksGetTheFrameTime) {
    std::vector<float> args;
    sched.schedule([&](float dt) { args.push_back(dt); }, &a, 0.f, Scheduler::kRepeatForever, 0.f, false,
                   "k");
    sched.scheduleUpdate(&b, 0, false, [&](float dt) { args.push_back(dt); });
    sched.setTimeScale(2.f);
    frames(1);
    EXPECT_EQ(args, (std::vector<float>{2 * kDt, 2 * kDt}));
}

TEST_F(SchedulerTest, PausedTargetIsSkippedAndKeepsItsTime) {
    std::vector<int> fired;
    sched.schedule([&](float) { fired.push_back(frame); }, &a, 0.1f, Scheduler::kRepeatForever, 0.f, false,
                   "t");
    sched.scheduleUpdate(&a, 0, false, logs("u"));
    frames(3);
    sched.pauseTarget(&a);
    EXPECT_TRUE(sched.isTargetPaused(&a));
    frames(10);
    EXPECT_EQ(log.size(), 3u);
    sched.resumeTarget(&a);
    // Frames 1 to 3 gave the timer 2/40 s and the paused frames 4 to 13 add nothing. Frames 14 and
    // 15 bring it to 4/40 = 0.1 s, so it fires on 15. The update ran 3 + 2 times.
    frames(2);
    EXPECT_EQ(fired, std::vector<int>{15});
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(SchedulerTest, SchedulingOnAKnownTargetKeepsItsPausedState) {
    sched.scheduleUpdate(&a, 0, true, logs("u"));
    // The false passed here does not wake the target: a was first scheduled as paused, and that
    // state covers its update and its timer until resumeTarget.
    sched.schedule(logs("t"), &a, 0.f, Scheduler::kRepeatForever, 0.f, false, "t");
    frames(2);
    EXPECT_TRUE(log.empty());
    sched.resumeTarget(&a);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"u", "t"}));
}

TEST_F(SchedulerTest, TimerMayUnscheduleItselfWhileRunning) {
    int calls = 0;
    sched.schedule(
        [&](float) {
            if (++calls == 3) sched.unschedule("t", &a);
        },
        &a, 0.f, Scheduler::kRepeatForever, 0.f, false, "t");
    frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sched.isScheduled("t", &a));
}

// Removal takes effect within the same frame: b comes after a in the order, yet neither its update
// nor its timer runs. The second c in the log is from frame 2.
TEST_F(SchedulerTest, UpdateMayUnscheduleItselfAndOthersStillToRun) {
    sched.scheduleUpdate(&a, 0, false, [&](float) {
        log.push_back("a");
        sched.unscheduleUpdate(&a);
        sched.unscheduleAllForTarget(&b);
    });
    sched.scheduleUpdate(&b, 1, false, logs("b"));
    sched.schedule(logs("bt"), &b, 0.f, Scheduler::kRepeatForever, 0.f, false, "t");
    sched.scheduleUpdate(&c, 2, false, logs("c"));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "c"}));
}

TEST_F(SchedulerTest, EntriesAddedDuringAFrameStartOnTheNext) {
    sched.scheduleUpdate(&a, 5, false, [&](float) {
        if (frame != 1) return;
        // Priority 0 comes before the running 5, while a timer would normally still be due in this
        // frame. Both have to wait, as does the queued function.
        sched.scheduleUpdate(&b, 0, false, logs("b"));
        sched.schedule(logs("t"), &c, 0.f, Scheduler::kRepeatForever, 0.f, false, "t");
        sched.performInFrameThread([&] { log.push_back("queued"); });
    });
    frames(1);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "b", "t"}));
}

TEST_F(SchedulerTest, OneShotMayScheduleItsOwnKeyAgain) {
    std::vector<int> fired;
    // The lambda calls itself by name, so it needs a declared std::function type and must outlive
    // the timers that use it. A timer made in frame 11 starts its clock in frame 12 and reaches
    // 10/40 s in frame 22, hence steps of 11 rather than 10.
    std::function<void(float)> again = [&](float) {
        fired.push_back(frame);
        if (fired.size() < 3) sched.schedule(again, &a, 0.f, 0, 0.25f, false, "once");
    };
    sched.schedule(again, &a, 0.f, 0, 0.25f, false, "once");
    frames(40);
    EXPECT_EQ(fired, (std::vector<int>{11, 22, 33}));
}

TEST_F(SchedulerTest, ReschedulingAKeyChangesItsIntervalAndRepeat) {
    int calls = 0;
    sched.schedule([&](float) { ++calls; }, &a, 0.f, 0, 0.f, false, "t");
    // Scheduling a live key again takes over the new repeat count but keeps the first callback:
    // three calls add 1 each, and the 100 is never added.
    sched.schedule([&](float) { calls += 100; }, &a, 0.f, 2, 0.f, false, "t");
    frames(5);
    EXPECT_EQ(calls, 3);
}

// The returned set names only targets that this call paused. Since d was paused before, it is left
// out and stays paused after the resume. Target c has just a timer and is caught by minimum 0 but
// not by 1, so timers count as priority 0.
TEST_F(SchedulerTest, PauseAllLeavesLowPrioritiesTheSystemAndThePausedAlone) {
    int sys = 0;
    sched.scheduleUpdate(&a, -5, false, logs("a"));
    sched.scheduleUpdate(&b, 3, false, logs("b"));
    sched.schedule(logs("c"), &c, 1.f, Scheduler::kRepeatForever, 0.f, false, "t");
    sched.scheduleUpdate(&sys, Scheduler::kPrioritySystem, false, [](float) {});
    sched.scheduleUpdate(&d, 7, true, logs("d"));

    EXPECT_EQ(sched.pauseAllTargetsWithMinPriority(0), (std::set<const void*>{&b, &c}));
    EXPECT_FALSE(sched.isTargetPaused(&a));
    EXPECT_FALSE(sched.isTargetPaused(&sys));
    sched.resumeTargets({&b, &c});
    EXPECT_TRUE(sched.isTargetPaused(&d));

    EXPECT_EQ(sched.pauseAllTargetsWithMinPriority(1), (std::set<const void*>{&b}));
    sched.resumeTarget(&b);
    EXPECT_EQ(sched.pauseAllTargetsWithMinPriority(Scheduler::kPriorityNonSystemMin),
              (std::set<const void*>{&a, &b, &c}));
    EXPECT_FALSE(sched.isTargetPaused(&sys));
}

TEST_F(SchedulerTest, ResumingThePausedSetRestoresExactlyIt) {
    sched.scheduleUpdate(&a, 0, false, logs("a"));
    sched.scheduleUpdate(&b, 0, false, logs("b"));
    sched.pauseTarget(&b);
    auto paused = sched.pauseAllTargetsWithMinPriority(Scheduler::kPriorityNonSystemMin);
    frames(1);
    EXPECT_TRUE(log.empty());
    sched.resumeTargets(paused);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// Queued functions run ahead of even the system priority. One queued from inside another waits for
// the next frame, so a function that requeues itself cannot hold up the current one.
TEST_F(SchedulerTest, PerformInFrameThreadRunsFirstInRequestOrder) {
    sched.scheduleUpdate(&a, Scheduler::kPrioritySystem, false, logs("update"));
    sched.performInFrameThread([&] {
        log.push_back("one");
        sched.performInFrameThread([&] { log.push_back("next frame"); });
    });
    sched.performInFrameThread([&] { log.push_back("two"); });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "update"}));
    frames(1);
    EXPECT_EQ(log.back(), "update");
    EXPECT_EQ(log[3], "next frame");
}

TEST_F(SchedulerTest, UnscheduleAllEmptiesEverything) {
    sched.scheduleUpdate(&a, 0, false, logs("a"));
    sched.schedule(logs("t"), &b, 0.f, Scheduler::kRepeatForever, 0.f, false, "t");
    sched.pauseTarget(&a);
    sched.unscheduleAll();
    EXPECT_FALSE(sched.isScheduled("t", &b));
    // Clearing also drops the paused state, and a target without entries reads as not paused.
    EXPECT_FALSE(sched.isTargetPaused(&a));
    frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, BadRequestsAreIgnored) {
    sched.scheduleUpdate(nullptr, 0, false, logs("x"));
    sched.scheduleUpdate(&a, 0, false, nullptr);
    sched.schedule(nullptr, &a, 0.f, 0, 0.f, false, "t");
    sched.unschedule("missing", &b);
    sched.unscheduleUpdate(&c);
    sched.performInFrameThread(nullptr);
    frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sched.isScheduled("t", &a));
}

}  // namespace
