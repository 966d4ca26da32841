// A clipped view onto a larger inner container that the player drags by
// touch. Children added to the scroll view go into the inner container
// (placed from its bottom-left). After a release the container keeps
// moving with the release speed and slows down (inertia); dragged past an
// edge it resists and springs back (bounce). A drag that starts on a child
// button takes the touch over once it has moved a few pixels, and the
// button's touch ends as CANCELED. A mouse wheel turned over a vertical
// view moves it a step per notch, within its edges.
//
// Offsets: the inner container's position runs from (view − inner) (right
// and top edges shown) to (0, 0) (left and bottom edges shown). Vertical
// percent 0 = top, 100 = bottom; horizontal percent 0 = left, 100 = right.
#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace eng::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        AUTOSCROLL_ENDED
    };
    using EventCallback = std::function<void(Ref*, EventType)>;

    // Travel of a drag, in pixels, after which a child's touch is taken over.
    static constexpr float kChildCancelOffset = 5.f;
    // Pixels the container moves per wheel notch.
    static constexpr float kWheelStep = 120.f;

    static RefPtr<ScrollView> create();

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_.get(); }
    // Never smaller than the view; the top edge stays in place.
    void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    void setInnerContainerPosition(Vec2 p);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool on) { inertia_ = on; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void addEventListener(EventCallback cb) { eventCallback_ = std::move(cb); }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    // Moves there over `seconds`; `attenuated` slows down towards the end.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    // The container moves on its own (inertia, bounce-back or scroll-to).
    bool isAutoScrolling() const { return auto_ != AutoMode::None; }
    bool isDragging() const { return pressed_; }

    using Layout::addChild;
    void addChild(Node* child) override;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void setContentSize(Size s) override;
    void update(float dt) override;
    void onEnter() override;
    void cleanup() override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) override;

protected:
    ScrollView();
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    // Release of a drag with the finger's speed (local pixels per second).
    virtual void onDragReleased(Vec2 velocity);
    virtual void onAutoScrollEnded() {}

    void startAutoScroll(Vec2 target, float seconds, bool attenuated);
    void stopAutoScroll();
    Vec2 minOffset() const;
    Vec2 clampOffset(Vec2 p) const;
    Vec2 axisMask() const;

private:
    enum class AutoMode { None, Inertia, BounceBack, ScrollTo };

    void listenToWheel();
    bool onWheel(Vec2 world, float notches);
    void handlePress(Vec2 world);
    void handleMove(Vec2 world);
    void handleRelease();
    void dragBy(Vec2 delta);
    void setOffset(Vec2 p);
    void fireEdgeEvents(Vec2 before, Vec2 after);
    void fire(EventType type);
    void stepInertia(float dt);
    void stepBounceBack(float dt);
    void stepScrollTo(float dt);
    void endAutoScroll();
    bool outOfBounds() const;
    Vec2 percentOffset(Vec2 percent) const;

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = true;
    bool inertia_ = true;
    EventCallback eventCallback_;
    RefPtr<ScrollListener> wheel_;

    bool pressed_ = false;
    Vec2 pressLocal_;
    Vec2 lastLocal_;
    double lastMoveTime_ = 0.0;
    Vec2 velocity_;

    AutoMode auto_ = AutoMode::None;
    Vec2 autoFrom_, autoTo_;
    float autoElapsed_ = 0.f, autoDuration_ = 0.f;
    bool autoAttenuated_ = false;
};

}  // namespace eng::ui
