// Per-frame updates and interval callbacks, keyed by target. Updates run by
// priority (lower first; equal priorities in the order they were scheduled),
// then interval callbacks in the order they were scheduled. Paused targets
// are skipped but keep their state. Callbacks may schedule and unschedule
// anything, themselves included; what they add starts on the next frame.
// A target's paused flag is set by its first entry; later entries join it
// in whatever state it has.
#pragma once

#include <climits>
#include <functional>
#include <set>
#include <string>

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    // Reserved for the engine's own updates; never paused by pauseAll.
    static constexpr int kPrioritySystem = INT_MIN;
    static constexpr int kPriorityNonSystemMin = INT_MIN + 1;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One update per target; scheduling again at another priority moves it
    // there as the newest entry, at the same priority changes nothing.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback fn);
    void unscheduleUpdate(const void* target);

    // Calls `fn` every `interval` seconds (0 = every frame); runs 1 + repeat
    // times (kRepeatForever: until unscheduled); the first call comes after
    // `delay` seconds. Like a timed action, a timer's first update only
    // starts its clock, so a 0.5 s delay fires 20 frames of 1/40 s later.
    // The callback gets the interval (the delay for the first call after
    // one; the frame time when the interval is 0). Rescheduling a live key
    // replaces its interval and repeat and counts the repeats afresh.
    void schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Pauses every target with an update of priority >= minPriority, and
    // every target with interval callbacks when minPriority <= 0. Returns the
    // targets it paused so that exactly those can be resumed.
    std::set<const void*> pauseAllTargetsWithMinPriority(int minPriority);
    void resumeTargets(const std::set<const void*>& targets);

    // Runs `fn` once at the next scheduler phase, in request order.
    void performInFrameThread(std::function<void()> fn);

    // Steps everything by dt seconds (times the time scale).
    void update(float dt);
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

private:
    struct Impl;
    Impl* impl_;
    float timeScale_ = 1.f;
};

}  // namespace eng
