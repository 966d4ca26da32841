/*
 * Queues touches, keys and wheel turns, and dispatchQueued() hands them to the listeners. For a
 * Began touch, a key or a wheel turn, collectTargets() takes an ordered snapshot from the fixed
 * list and the per-node map, and isEligible() is asked again just before each call, because an
 * earlier callback may have changed the answer. Listeners that claim a touch are kept under its
 * id, and its later events go straight to them without a new search. Registration and pause flags
 * live in the listeners themselves, so removing or pausing one takes effect even in a dispatch
 * under way.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

RefPtr<TouchListener> TouchListener::create() { return RefPtr<TouchListener>(new TouchListener()); }
RefPtr<KeyListener> KeyListener::create() { return RefPtr<KeyListener>(new KeyListener()); }
RefPtr<ScrollListener> ScrollListener::create() { return RefPtr<ScrollListener>(new ScrollListener()); }

namespace {

enum class EventKind { Touch, Key, Scroll };

struct QueuedEvent {
    EventKind kind = EventKind::Touch;
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 location;
    KeyCode key = KeyCode::Other;
    bool pressed = false;
    bool shift = false;
    float notches = 0.f;
};

// Touches and wheel turns reach negative fixed priorities first.
bool beforeSceneGraph(EventKind kind) { return kind != EventKind::Key; }

// A touch from its Began to its Ended/Cancelled, with the listeners that
// claimed it (top-most first).
struct ActiveTouch {
    Touch touch;
    std::vector<RefPtr<TouchListener>> claimers;
};

}  // namespace

struct EventDispatcher::Impl {
    // Sorted by priority; equal priorities keep the order they were added in.
    std::vector<RefPtr<EventListener>> fixed;
    // The keys hold no reference to their nodes, so a node's listeners must be removed before it
    // is destroyed; otherwise isEligible() would follow a dead target.
    std::unordered_map<Node*, std::vector<RefPtr<EventListener>>> byNode;
    std::vector<QueuedEvent> queue;
    std::vector<QueuedEvent> batch;
    // Live touches by id; only those that some listener claimed are kept.
    std::map<int, ActiveTouch> touches;
    // Reused per event: nodes in draw order, then the listeners to call.
    std::vector<Node*> drawOrder;
    std::vector<RefPtr<EventListener>> targets;
    bool dispatching = false;
    bool shiftHeld = false;  // of the key event being dispatched

    static bool isEligible(const EventListener& l);
    void collectDrawOrder(Node* node);
    void collectTargets(EventKind kind);
    void dispatchTouch(const QueuedEvent& e);
    void touchBegan(const QueuedEvent& e);
    void touchFollowUp(const QueuedEvent& e);
    void dispatchKey(const QueuedEvent& e);
    void dispatchScroll(const QueuedEvent& e);
    void unregister(EventListener& l);
};

bool EventDispatcher::Impl::isEligible(const EventListener& l) {
    // `registered_` first: a removed listener's target may already be gone.
    if (!l.registered_ || !l.enabled_ || l.paused_) return false;
    // Fixed-priority listeners have no target, so the flags above alone decide for them.
    return !l.target_ || (l.target_->isRunning() && l.target_->isVisibleInTree());
}

// Appends the subtree in draw order: children with negative z, the node itself, then the other
// children. The first loop stops at the first child that is not negative, so this relies on
// children being sorted by z. Children at -1, 0 and 2 give -1, node, 0, 2, which collectTargets()
// reads backwards.
void EventDispatcher::Impl::collectDrawOrder(Node* node) {
    // Invisible subtrees cannot receive input, so they are not walked.
    if (!node->isVisible()) return;
    const auto& kids = node->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(kids[i].get());
    drawOrder.push_back(node);
    for (; i < kids.size(); ++i) collectDrawOrder(kids[i].get());
}

void EventDispatcher::Impl::collectTargets(EventKind kind) {
    targets.clear();
    auto wanted = [kind](const EventListener* l) {
        switch (kind) {
            case EventKind::Touch:
                return dynamic_cast<const TouchListener*>(l) != nullptr;
            case EventKind::Key:
                return dynamic_cast<const KeyListener*>(l) != nullptr;
            case EventKind::Scroll:
                return dynamic_cast<const ScrollListener*>(l) != nullptr;
        }
        return false;
    };
    // Fixed listeners cannot have priority 0, so this splits the list into negative and positive.
    // With -5, 3 and 8, a touch goes to -5, the nodes, then 3 and 8; a key goes to the nodes
    // first, then -5, 3 and 8.
    auto firstPositive = std::find_if(fixed.begin(), fixed.end(),
                                      [](const RefPtr<EventListener>& l) { return l->fixedPriority_ > 0; });
    const bool early = beforeSceneGraph(kind);
    if (early)
        for (auto it = fixed.begin(); it != firstPositive; ++it)
            if (wanted(it->get())) targets.push_back(*it);

    drawOrder.clear();
    // Without node listeners the walk through the whole scene is skipped.
    if (!byNode.empty())
        if (Scene* scene = Director::getInstance().getRunningScene()) collectDrawOrder(scene);
    // Reverse draw order puts the top-most node first; listeners on the same node keep the order
    // they were added in.
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
        auto found = byNode.find(*node);
        if (found == byNode.end()) continue;
        for (const auto& l : found->second)
            if (wanted(l.get())) targets.push_back(l);
    }

    for (auto it = early ? firstPositive : fixed.begin(); it != fixed.end(); ++it)
        if (wanted(it->get())) targets.push_back(*it);
}

void EventDispatcher::Impl::touchBegan(const QueuedEvent& e) {
    // A second Began for a live id means its end was lost: cancel the old one.
    if (touches.count(e.id))
        touchFollowUp({EventKind::Touch, TouchPhase::Cancelled, e.id, touches[e.id].touch.location});

    ActiveTouch active;
    active.touch.id = e.id;
    active.touch.location = active.touch.startLocation = active.touch.previousLocation = e.location;
    collectTargets(EventKind::Touch);
    // `targets` holds a reference to each listener, so callbacks may add or
    // remove listeners (even this one) safely.
    for (const auto& l : targets) {
        auto* listener = static_cast<TouchListener*>(l.get());
        if (!isEligible(*listener) || !listener->onTouchBegan) continue;
        // Each listener gets its own copy, so what it changes through the reference reaches
        // neither the next listener nor the stored touch.
        Touch touch = active.touch;
        if (!listener->onTouchBegan(touch)) continue;
        active.claimers.emplace_back(listener);
        // A claim without swallowing lets the touch go on, so several listeners can claim it.
        if (listener->isSwallowTouches()) break;
    }
    targets.clear();
    // An unclaimed touch is not stored, so touchFollowUp() finds nothing for its later events and
    // drops them.
    if (!active.claimers.empty()) touches[e.id] = std::move(active);
}

void EventDispatcher::Impl::touchFollowUp(const QueuedEvent& e) {
    auto found = touches.find(e.id);
    if (found == touches.end()) return;
    // Callbacks cannot touch this map: dispatch is not re-entrant and new
    // input only queues.
    ActiveTouch& active = found->second;
    // The previous location is that of the last event, not the start: a touch that begins at x =
    // 10 and moves to 14, then 20, reports 14 as previous on the second move.
    active.touch.previousLocation = active.touch.location;
    active.touch.location = e.location;
    for (const auto& listener : active.claimers) {
        // A claimer that is paused or disabled misses this event but keeps its claim, so it hears
        // later ones once it is eligible again.
        if (!isEligible(*listener)) continue;
        Touch touch = active.touch;
        const auto& fn = e.phase == TouchPhase::Moved   ? listener->onTouchMoved
                         : e.phase == TouchPhase::Ended ? listener->onTouchEnded
                                                        : listener->onTouchCancelled;
        if (fn) fn(touch);
    }
    // Ended and Cancelled close the touch even if no claimer was eligible, which frees the id for
    // a new Began.
    if (e.phase != TouchPhase::Moved) touches.erase(found);
}

void EventDispatcher::Impl::dispatchTouch(const QueuedEvent& e) {
    if (e.phase == TouchPhase::Began)
        touchBegan(e);
    else
        touchFollowUp(e);
}

void EventDispatcher::Impl::dispatchKey(const QueuedEvent& e) {
    collectTargets(EventKind::Key);
    // Key handlers return nothing, so no listener can claim a key; it goes on to every eligible
    // one in the list.
    for (const auto& l : targets) {
        auto* listener = static_cast<KeyListener*>(l.get());
        if (!isEligible(*listener)) continue;
        const auto& fn = e.pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (fn) fn(e.key);
    }
    targets.clear();
}

void EventDispatcher::Impl::dispatchScroll(const QueuedEvent& e) {
    collectTargets(EventKind::Scroll);
    for (const auto& l : targets) {
        auto* listener = static_cast<ScrollListener*>(l.get());
        // The first listener to return true takes the turn; one without a handler is passed over.
        if (isEligible(*listener) && listener->onScroll && listener->onScroll(e.location, e.notches)) break;
    }
    targets.clear();
}

// Clears only the listener's own state; the callers deal with the lists. A dispatch still holding
// the listener then skips it, and it may be added again.
void EventDispatcher::Impl::unregister(EventListener& l) {
    l.registered_ = false;
    l.target_ = nullptr;
}

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

// Listeners are reference-counted and may outlive the dispatcher, so they must not be left marked
// as registered or pointing at a node.
EventDispatcher::~EventDispatcher() {
    for (auto& l : impl_->fixed) impl_->unregister(*l);
    for (auto& [node, list] : impl_->byNode)
        for (auto& l : list) impl_->unregister(*l);
}

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        log::warn("EventDispatcher: listener not added (null, no node or already added)");
        return;
    }
    listener->target_ = node;
    listener->fixedPriority_ = 0;
    // A listener added before its node runs starts paused and stays so until
    // resumeEventListenersForTarget() is called.
    listener->paused_ = !node->isRunning();
    listener->registered_ = true;
    impl_->byNode[node].emplace_back(listener);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->registered_) {
        log::warn("EventDispatcher: listener not added (null, priority 0 or already added)");
        return;
    }
    listener->target_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    listener->registered_ = true;
    auto& fixed = impl_->fixed;
    // upper_bound lands after equal priorities, which keeps them in adding order: a new 3 in {-1,
    // 3, 5} goes between 3 and 5.
    auto at = std::upper_bound(fixed.begin(), fixed.end(), priority,
                               [](int p, const RefPtr<EventListener>& l) { return p < l->fixedPriority_; });
    fixed.emplace(at, listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // Erasing may drop the list's reference, so this one holds the listener until it has been
    // unregistered.
    RefPtr<EventListener> keep(listener);
    if (Node* node = listener->target_) {
        auto found = impl_->byNode.find(node);
        if (found != impl_->byNode.end()) {
            std::erase(found->second, keep);
            // Empty lists are dropped so that byNode.empty() still tells collectTargets() when it
            // can skip the scene walk.
            if (found->second.empty()) impl_->byNode.erase(found);
        }
    } else {
        std::erase(impl_->fixed, keep);
    }
    impl_->unregister(*listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    auto found = impl_->byNode.find(node);
    if (found == impl_->byNode.end()) return;
    // Moved out before the entry is erased, so the listeners are still held while they are
    // unregistered.
    std::vector<RefPtr<EventListener>> removed = std::move(found->second);
    impl_->byNode.erase(found);
    for (auto& l : removed) impl_->unregister(*l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    auto found = impl_->byNode.find(node);
    if (found == impl_->byNode.end()) return;
    for (auto& l : found->second) l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    auto found = impl_->byNode.find(node);
    if (found == impl_->byNode.end()) return;
    // Pausing is separate from enabling: a listener turned off with setEnabled(false) stays off
    // after this.
    for (auto& l : found->second) l->paused_ = false;
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, Vec2 location) {
    impl_->queue.push_back({EventKind::Touch, phase, id, location});
}

void EventDispatcher::queueKey(KeyCode key, bool pressed, bool shift) {
    impl_->queue.push_back({EventKind::Key, TouchPhase::Began, 0, {}, key, pressed, shift});
}

void EventDispatcher::queueScroll(Vec2 at, float notches) {
    // A sideways turn (no vertical notches) scrolls nothing.
    if (notches == 0.f) return;
    QueuedEvent e{EventKind::Scroll, TouchPhase::Began, 0, at};
    e.notches = notches;
    impl_->queue.push_back(e);
}

bool EventDispatcher::isShiftHeld() const { return impl_->shiftHeld; }

void EventDispatcher::dispatchQueued() {
    Impl& d = *impl_;
    // A callback that calls this again returns at once, which keeps `batch`, `targets` and
    // `touches` from changing under the running loop.
    if (d.dispatching || d.queue.empty()) return;
    d.dispatching = true;
    // Input queued by a callback waits for the next frame.
    d.batch.swap(d.queue);
    for (const QueuedEvent& e : d.batch) {
        switch (e.kind) {
            case EventKind::Touch:
                d.dispatchTouch(e);
                break;
            case EventKind::Key:
                // Set for this one event only, so isShiftHeld() is false outside key dispatch.
                d.shiftHeld = e.shift;
                d.dispatchKey(e);
                d.shiftHeld = false;
                break;
            case EventKind::Scroll:
                d.dispatchScroll(e);
                break;
        }
    }
    // The batch must be empty before the next swap, or these events would land in `queue` and be
    // dispatched again.
    d.batch.clear();
    d.dispatching = false;
}

}  // namespace eng
