// Touch, key and wheel dispatch. Input queued by the platform layer is
// dispatched at the start of a frame: fixed-priority listeners with
// priority < 0 first, then node listeners top-most first (the node drawn
// last wins), then fixed-priority listeners with priority > 0. A listener
// that claims a touch (onTouchBegan returns true) receives its moved, ended
// and cancelled events; a swallowing claimer stops the touch there. A wheel
// turn goes down the same order until a listener takes it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // world (design) pixels, y up
    Vec2 startLocation;  // where the touch began
    Vec2 previousLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Back is the phone's back key (Escape on the desktop, a pad's B). The rest
// are the desktop's keys and a game pad's buttons; the pad's stick turns
// into Left and Right.
enum class KeyCode { Back, Menu, Other, Left, Right, Space, Enter, Tab, P, PadA, PadX, PadStart };

class EventListener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    Node* getTarget() const { return target_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isPaused() const { return paused_; }

protected:
    friend class EventDispatcher;
    Node* target_ = nullptr;
    int fixedPriority_ = 0;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
};

class TouchListener : public EventListener {
public:
    static RefPtr<TouchListener> create();
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

class KeyListener : public EventListener {
public:
    static RefPtr<KeyListener> create();
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

// A mouse wheel turned over `at` (design pixels); `notches` > 0 is away
// from the user (towards the top of a page). True when taken.
class ScrollListener : public EventListener {
public:
    static RefPtr<ScrollListener> create();
    std::function<bool(Vec2 at, float notches)> onScroll;
};

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Node listeners are ordered by their node's place in the scene graph and
    // live as long as the node (paused while it is off-stage).
    void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority must not be 0.
    void addListenerWithFixedPriority(EventListener* listener, int priority);
    void removeListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    // Queue input from the platform layer; dispatched by dispatchQueued().
    void queueTouch(TouchPhase phase, int id, Vec2 location);
    // `shift`: a Shift key was held (fine steps for the desktop's aim).
    void queueKey(KeyCode key, bool pressed, bool shift = false);
    // A wheel turn over `at`, in notches (fractions from precise wheels).
    void queueScroll(Vec2 at, float notches);
    // Whether the key event being dispatched now came with Shift held.
    bool isShiftHeld() const;
    void dispatchQueued();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
