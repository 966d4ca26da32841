/*
 * Steps per-frame updates and interval timers for opaque target pointers. Each target has one
 * shared state holding its paused flag and raw pointers to its live entries, while the entries
 * themselves are owned by the run lists. A step runs the queued one-shot functions, then updates,
 * then timers. During the last two, removal only marks entries dead and additions wait in separate
 * lists; settle applies both afterwards. Outside a step the same calls take effect at once.
 */
#include "engine/sched/Scheduler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {
// A float interval such as 0.3 s is not an exact sum of float frame times;
// a mark reached within this much counts as reached, so a timer fires on the
// frame its interval names instead of one frame late.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

struct Scheduler::Impl {
    struct TargetState;

    struct UpdateEntry {
        const void* target;
        int priority;
        Callback fn;
        TargetState* state;
        bool dead = false;
    };

    struct TimerEntry {
        const void* target;
        std::string key;
        Callback fn;
        TargetState* state;
        double interval;
        double delay;
        unsigned repeat;
        // Calls made so far; the timer ends when this exceeds `repeat`.
        unsigned fired = 0;
        double elapsed = 0.0;
        bool started = false;
        bool waitingDelay;
        bool dead = false;
    };

    // Entries point here; a state lives while its target has live entries.
    struct TargetState {
        bool paused = false;
        UpdateEntry* update = nullptr;
        std::vector<TimerEntry*> timers;
    };

    // Entries keep pointers to these values, which relies on unordered_map leaving its elements in
    // place when it rehashes.
    std::unordered_map<const void*, TargetState> targets;
    std::vector<std::unique_ptr<UpdateEntry>> updates;  // by priority, then age
    std::vector<std::unique_ptr<UpdateEntry>> newUpdates;
    std::vector<std::unique_ptr<TimerEntry>> timers;  // in the order scheduled
    std::vector<std::unique_ptr<TimerEntry>> newTimers;
    std::vector<std::function<void()>> inFrame;
    std::vector<std::function<void()>> runningInFrame;
    // While stepping, entries are only marked dead and new ones wait, so the
    // lists being walked never change shape and no running callback is freed.
    bool updating = false;
    bool hasDead = false;

    // `paused` counts only when the state is created; a target that already has entries keeps its
    // current flag.
    TargetState& stateFor(const void* target, bool paused) {
        auto [it, inserted] = targets.try_emplace(target);
        if (inserted) it->second.paused = paused;
        return it->second;
    }

    TargetState* find(const void* target) {
        auto it = targets.find(target);
        return it == targets.end() ? nullptr : &it->second;
    }

    const TargetState* find(const void* target) const {
        auto it = targets.find(target);
        return it == targets.end() ? nullptr : &it->second;
    }

    TimerEntry* findTimer(TargetState& s, const std::string& key) {
        for (TimerEntry* t : s.timers)
            if (t->key == key) return t;
        return nullptr;
    }

    // Erasing the state leaves the `state` pointer of dead entries dangling, so code must test
    // `dead` before it follows that pointer.
    void dropIfEmpty(const void* target) {
        auto it = targets.find(target);
        if (it != targets.end() && !it->second.update && it->second.timers.empty()) targets.erase(it);
    }

    void kill(UpdateEntry& u) {
        u.dead = true;
        hasDead = true;
        u.state->update = nullptr;
        dropIfEmpty(u.target);
    }

    void kill(TimerEntry& t) {
        t.dead = true;
        hasDead = true;
        auto& list = t.state->timers;
        list.erase(std::find(list.begin(), list.end(), &t));
        dropIfEmpty(t.target);
    }

    // Leaves the emptied state in the map, so unscheduleAll can call this while iterating; the
    // callers erase it afterwards.
    void killAll(TargetState& s) {
        for (TimerEntry* t : s.timers) t->dead = true;
        if (s.update) s.update->dead = true;
        hasDead = true;
        s.timers.clear();
        s.update = nullptr;
    }

    void insertUpdate(std::unique_ptr<UpdateEntry> u) {
        // upper_bound lands after equal priorities: adding 0 to {0, 0, 5} gives index 2, which
        // keeps equals in age order.
        auto at =
            std::upper_bound(updates.begin(), updates.end(), u->priority,
                             [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
        updates.insert(at, std::move(u));
    }

    void addUpdate(std::unique_ptr<UpdateEntry> u) {
        if (updating)
            newUpdates.push_back(std::move(u));
        else
            insertUpdate(std::move(u));
    }

    void addTimer(std::unique_ptr<TimerEntry> t) { (updating ? newTimers : timers).push_back(std::move(t)); }

    // Outside a step the dead are dropped at once; inside, after the step.
    void settle() {
        if (updating) return;
        // The dead go first, from the waiting lists too, so an entry added and cancelled within
        // one step never reaches the run lists.
        if (hasDead) {
            std::erase_if(updates, [](const auto& u) { return u->dead; });
            std::erase_if(timers, [](const auto& t) { return t->dead; });
            std::erase_if(newUpdates, [](const auto& u) { return u->dead; });
            std::erase_if(newTimers, [](const auto& t) { return t->dead; });
            hasDead = false;
        }
        for (auto& u : newUpdates) insertUpdate(std::move(u));
        newUpdates.clear();
        for (auto& t : newTimers) timers.push_back(std::move(t));
        newTimers.clear();
    }

    void runInFrameQueue() {
        // Swapping first means a function queued by a running one lands in the other list and
        // waits for the next step, and the list being walked does not grow.
        runningInFrame.swap(inFrame);
        for (auto& fn : runningInFrame) fn();
        runningInFrame.clear();
    }

    // Calls the timer once; false when it must not fire again this frame.
    bool fire(TimerEntry& t, float arg) {
        ++t.fired;
        // The last call is marked first, so the callback may schedule the
        // same key afresh.
        if (t.repeat != kRepeatForever && t.fired > t.repeat) kill(t);
        // With repeat = 2 the third call is the last: fired is 3, so the entry is already dead
        // here. The entry itself stays allocated until settle, which keeps the running callback
        // alive.
        t.fn(arg);
        // `dead` is tested first because killing the entry may have erased its state.
        return !t.dead && !t.state->paused;
    }

    void stepTimer(TimerEntry& t, double dt, float frameDt) {
        // The first step only starts the clock, as a timed action's does.
        if (t.started)
            t.elapsed += dt;
        else
            t.started = true;
        // Time beyond the delay carries over into the first interval: a delay of 0.25 reached at
        // 0.26 leaves 0.01 on the clock.
        if (t.waitingDelay) {
            if (t.elapsed + kTimeTolerance < t.delay) return;
            t.elapsed = std::max(0.0, t.elapsed - t.delay);
            t.waitingDelay = false;
            // An interval of zero must return here, since the loop below would subtract nothing
            // and keep firing within the same frame.
            if (!fire(t, static_cast<float>(t.delay)) || t.interval <= kTimeTolerance) return;
        } else if (t.interval <= kTimeTolerance) {
            fire(t, frameDt);
            return;
        }
        // A long frame is caught up with several calls: 0.35 elapsed at an interval of 0.1 fires
        // three times and keeps 0.05. Unscheduling or pausing the target from the callback stops
        // this early. Without a delay, the first call comes one full interval after the clock
        // starts.
        while (t.elapsed + kTimeTolerance >= t.interval) {
            // A mark reached within the tolerance starts the next period at
            // 0, so the period stays the same number of frames for ever.
            t.elapsed = std::max(0.0, t.elapsed - t.interval);
            if (!fire(t, static_cast<float>(t.interval))) return;
        }
    }

    void step(float dt) {
        // Runs before `updating` is set, so updates scheduled by these functions join the list
        // directly and run in this same step.
        runInFrameQueue();
        updating = true;
        // Both flags are read just before each call, so an earlier callback can cancel or pause a
        // later entry within the same step.
        for (auto& u : updates)
            if (!u->dead && !u->state->paused) u->fn(dt);
        for (auto& t : timers)
            if (!t->dead && !t->state->paused) stepTimer(*t, dt, dt);
        updating = false;
        settle();
    }
};

Scheduler::Scheduler() : impl_(new Impl) {}

Scheduler::~Scheduler() { delete impl_; }

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback fn) {
    if (!target || !fn) return;
    Impl::TargetState& s = impl_->stateFor(target, paused);
    if (s.update) {
        if (s.update->priority == priority) return;
        // Moving to another priority re-queues it there as the newest entry.
        s.update->dead = true;
        // Not done through kill, which would erase a state without timers, leaving `s` dangling
        // and losing the paused flag.
        impl_->hasDead = true;
    }
    auto u = std::make_unique<Impl::UpdateEntry>(Impl::UpdateEntry{target, priority, std::move(fn), &s});
    s.update = u.get();
    impl_->addUpdate(std::move(u));
    impl_->settle();
}

void Scheduler::unscheduleUpdate(const void* target) {
    Impl::TargetState* s = impl_->find(target);
    if (!s || !s->update) return;
    impl_->kill(*s->update);
    impl_->settle();
}

void Scheduler::schedule(Callback fn, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || !fn) return;
    Impl::TargetState& s = impl_->stateFor(target, paused);
    // A live key keeps its old callback, elapsed time and pending delay; the new `fn` and `delay`
    // are ignored. With no delay pending, 0.4 s already elapsed and a new interval of 0.3, it
    // fires on its next step.
    if (Impl::TimerEntry* t = impl_->findTimer(s, key)) {
        t->interval = std::max(0.f, interval);
        t->repeat = repeat;
        t->fired = 0;
        return;
    }
    auto t = std::make_unique<Impl::TimerEntry>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->state = &s;
    t->interval = std::max(0.f, interval);
    t->delay = std::max(0.f, delay);
    t->repeat = repeat;
    t->waitingDelay = t->delay > 0.0;
    s.timers.push_back(t.get());
    impl_->addTimer(std::move(t));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    Impl::TargetState* s = impl_->find(target);
    if (!s) return;
    if (Impl::TimerEntry* t = impl_->findTimer(*s, key)) {
        impl_->kill(*t);
        impl_->settle();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const Impl::TargetState* s = impl_->find(target);
    if (!s) return false;
    return std::any_of(s->timers.begin(), s->timers.end(), [&](const auto* t) { return t->key == key; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = impl_->targets.find(target);
    if (it == impl_->targets.end()) return;
    impl_->killAll(it->second);
    impl_->targets.erase(it);
    impl_->settle();
}

void Scheduler::unscheduleAll() {
    for (auto& [target, s] : impl_->targets) impl_->killAll(s);
    impl_->targets.clear();
    impl_->settle();
}

void Scheduler::pauseTarget(const void* target) {
    // A target without entries has no state, so pausing it does nothing and is not remembered for
    // entries added later.
    if (Impl::TargetState* s = impl_->find(target)) s->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Impl::TargetState* s = impl_->find(target)) s->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    const Impl::TargetState* s = impl_->find(target);
    return s && s->paused;
}

std::set<const void*> Scheduler::pauseAllTargetsWithMinPriority(int minPriority) {
    std::set<const void*> paused;
    for (auto& [target, s] : impl_->targets) {
        // Targets paused earlier are left out of the result, so resumeTargets does not wake them.
        if (s.paused) continue;
        // Targets that drive the engine itself keep running.
        if (s.update && s.update->priority == kPrioritySystem) continue;
        bool byUpdate = s.update && s.update->priority >= minPriority;
        // Timers count as priority 0. With minPriority = 1 a target that has only timers keeps
        // running, while one with an update at priority 5 is paused together with its timers.
        bool byTimers = !s.timers.empty() && minPriority <= 0;
        if (!byUpdate && !byTimers) continue;
        s.paused = true;
        paused.insert(target);
    }
    return paused;
}

void Scheduler::resumeTargets(const std::set<const void*>& targets) {
    // Targets whose entries have gone in the meantime are skipped by the lookup.
    for (const void* t : targets) resumeTarget(t);
}

void Scheduler::performInFrameThread(std::function<void()> fn) {
    // Empty functions are dropped here because calling one would throw.
    if (fn) impl_->inFrame.push_back(std::move(fn));
}

// A time scale of 0 stops timer clocks, but per-frame callbacks still run, with dt = 0.
void Scheduler::update(float dt) { impl_->step(dt * timeScale_); }

}  // namespace eng
