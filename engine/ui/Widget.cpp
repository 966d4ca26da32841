/*
 * Connects a node to the touch dispatcher and turns raw touches into widget events. Turning touch
 * on registers a listener whose lambdas lead to the four touch handlers. onTouchBegan() claims a
 * touch and sets tracking_, without which the later handlers do nothing. Each handler offers the
 * event to the ancestors first, then checks cancelled_, which an ancestor may have set through
 * cancelTouch(), and only then fires this widget's own callbacks.
 */
#include "engine/ui/Widget.h"

namespace eng::ui {

Widget::Widget() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Widget> Widget::create() { return RefPtr<Widget>(new Widget()); }

void Widget::setTouchEnabled(bool on) {
    if (on == touchEnabled_) return;
    touchEnabled_ = on;
    if (on)
        ensureListener();
    else
        dropListener();
}

void Widget::setSwallowTouches(bool on) {
    swallow_ = on;
    if (listener_) listener_->setSwallowTouches(on);
}

void Widget::ensureListener() {
    if (listener_) return;
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(swallow_);
    // The lambdas hold a bare this pointer, so the listener must be removed before the widget
    // goes; dropListener() does that from cleanup() and setTouchEnabled(false).
    listener_->onTouchBegan = [this](Touch& t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch& t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch& t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch& t) { onTouchCancelled(t); };
    eventDispatcher().addListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::dropListener() {
    if (!listener_) return;
    eventDispatcher().removeListener(listener_.get());
    listener_ = nullptr;
    // Ends a touch in progress without a callback; a later move or end is then turned away by the
    // tracking_ test.
    tracking_ = false;
    setHighlighted(false);
}

void Widget::onEnter() {
    // Clean-up drops node listeners; a widget added again gets a new one.
    if (touchEnabled_) ensureListener();
    Node::onEnter();
}

void Widget::cleanup() {
    Node::cleanup();
    dropListener();
}

void Widget::setEnabled(bool on) {
    enabled_ = on;
    setBright(on);
}

void Widget::setBright(bool on) {
    if (bright_ == on) return;
    bright_ = on;
    onPressStateChanged();
}

void Widget::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    onPressStateChanged();
}

bool Widget::hitTest(Vec2 world) const {
    Size s = getContentSize();
    Vec2 p = convertToNodeSpace(world);
    return Rect(0.f, 0.f, s.width, s.height).containsPoint(p);
}

bool Widget::isClippingParentContainsPoint(Vec2 world) const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        auto* w = dynamic_cast<Widget*>(n);
        // Ancestors that are plain nodes or do not clip are passed over.
        if (w && w->isClippingEnabled() && !w->hitTest(world)) return false;
    }
    return true;
}

Widget* Widget::parentWidget() const {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::fire(TouchEventType type) {
    // Copies: a callback may replace the callbacks or remove this widget.
    if (touchCallback_) {
        TouchCallback cb = touchCallback_;
        cb(this, type);
    }
    if (type == TouchEventType::ENDED && clickCallback_) {
        ClickCallback cb = clickCallback_;
        cb(this);
    }
}

void Widget::propagate(TouchEventType type, const Touch& touch) {
    if (!propagate_) return;
    if (Widget* parent = parentWidget()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    // Passed on with the widget that holds the touch, so a scroll view
    // further up can cancel that one.
    if (!propagate_) return;
    if (Widget* parent = parentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

bool Widget::onTouchBegan(Touch& touch) {
    if (!enabled_ || !touchEnabled_ || !hitTest(touch.location) ||
        !isClippingParentContainsPoint(touch.location))
        return false;
    // Callbacks below may remove this widget; the reference keeps it alive until the handler
    // returns.
    RefPtr<Node> keep(this);
    tracking_ = true;
    cancelled_ = false;
    touchBegan_ = touchMoved_ = touch.location;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    if (!cancelled_) fire(TouchEventType::BEGAN);
    // True even when an ancestor cancelled during BEGAN, so the rest of the touch still arrives
    // and can be passed upward.
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    if (!tracking_) return;
    RefPtr<Node> keep(this);
    touchMoved_ = touch.location;
    propagate(TouchEventType::MOVED, touch);
    if (cancelled_) return;
    setHighlighted(hitTest(touch.location));
    fire(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch& touch) {
    if (!tracking_) return;
    RefPtr<Node> keep(this);
    touchEnded_ = touch.location;
    propagate(TouchEventType::ENDED, touch);
    // Cleared only after the ancestors have seen the event, since cancelTouch() does nothing once
    // tracking_ is false.
    tracking_ = false;
    if (cancelled_) return;
    // Measured before the pressed look is removed, because a subclass hook could change the box.
    bool inside = hitTest(touch.location);
    setHighlighted(false);
    fire(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch& touch) {
    if (!tracking_) return;
    RefPtr<Node> keep(this);
    touchEnded_ = touch.location;
    propagate(TouchEventType::CANCELED, touch);
    tracking_ = false;
    // cancelTouch() has already reported CANCELED, so it is not sent twice.
    if (cancelled_) return;
    setHighlighted(false);
    fire(TouchEventType::CANCELED);
}

void Widget::cancelTouch() {
    if (!tracking_ || cancelled_) return;
    // Set before the callback, so a nested cancelTouch() returns at once.
    cancelled_ = true;
    setHighlighted(false);
    fire(TouchEventType::CANCELED);
}

}  // namespace eng::ui
