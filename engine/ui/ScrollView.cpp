/*
 * Moves an inner container behind a clipped view and reports that movement as events. Presses,
 * jumps and the wheel first stop any movement running by itself; drags, jumps, the wheel and the
 * timed steps then all go through setOffset(), which places the container and fires the scroll and
 * edge events. A release hands the last finger speed to onDragReleased(), which may start inertia
 * or a bounce-back. While one of these modes or a timed scroll is set, update() advances it each
 * frame, and endAutoScroll() closes it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace eng::ui {

namespace {

// Share of the release speed kept after one second of inertia.
constexpr float kInertiaKeptPerSecond = 0.05f;
// Below this speed (pixels per second) inertia stops.
constexpr float kInertiaStopSpeed = 20.f;
// A finger resting this long before release throws nothing.
constexpr double kReleaseStillTime = 0.1;
// Bounce-back closes this share of the gap per second (exponential).
constexpr float kBounceBackRate = 12.f;
// A drag past an edge moves the container this much per finger pixel.
constexpr float kEdgeResistance = 0.5f;

// NaN or infinity becomes 0, which means the top or left edge; std::clamp alone would let NaN
// through into the position.
float percentClamp(float p) { return std::isfinite(p) ? std::clamp(p, 0.f, 100.f) : 0.f; }

}  // namespace

ScrollView::ScrollView() : inner_(Layout::create()) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    // The qualified call is needed: this class's own addChild() puts nodes into inner_, so it
    // would add the container to itself.
    Layout::addChild(inner_.get(), 0);
}

RefPtr<ScrollView> ScrollView::create() { return RefPtr<ScrollView>(new ScrollView()); }

// ---- children go to the inner container -------------------------------------

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZ) { inner_->addChild(child, localZ); }
void ScrollView::addChild(Node* child, int localZ, int tag) { inner_->addChild(child, localZ, tag); }
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
    inner_->addChild(child, localZ, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }
// Empties the container only; the container itself stays a child of the view.
void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

// ---- geometry ---------------------------------------------------------------

void ScrollView::setContentSize(Size s) {
    // The new view size must be stored first, because setInnerContainerSize() reads it. Passing
    // the container its own size again makes it grow to a larger view and clamps its position
    // anew.
    Layout::setContentSize(s);
    // The constructor's base call arrives before the container exists.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size s) {
    if (!std::isfinite(s.width) || !std::isfinite(s.height)) return;
    Size view = getContentSize();
    Size inner{std::max(s.width, view.width), std::max(s.height, view.height)};
    // Must be read before the resize. With a view 100 high and a container 300 high at y = -200,
    // the top is 100; growing to 500 gives y = 100 - 500 = -400, still top-aligned. The position
    // is set directly, so a resize fires no scroll events.
    float top = inner_->getPositionY() + inner_->getContentSize().height;
    inner_->setContentSize(inner);
    // Keeps the top edge where it was; a fresh container starts top-aligned.
    inner_->setPosition(clampOffset({inner_->getPositionX(), top - inner.height}));
}

void ScrollView::setInnerContainerPosition(Vec2 p) { setOffset(p); }

// Capped at 0, so a container no larger than the view is pinned at 0, and the lower bound never
// exceeds the upper bound of 0 that clampOffset() gives std::clamp. A view 100 wide over a
// container 300 wide gives -200.
Vec2 ScrollView::minOffset() const {
    Size view = getContentSize(), inner = inner_->getContentSize();
    return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(Vec2 p) const {
    Vec2 lo = minOffset();
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

// Factors for a movement: 0 drops the axis, 1 keeps it. NONE drops both, so a drag moves nothing.
Vec2 ScrollView::axisMask() const {
    bool h = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    bool v = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    return {h ? 1.f : 0.f, v ? 1.f : 0.f};
}

bool ScrollView::outOfBounds() const { return clampOffset(inner_->getPosition()) != inner_->getPosition(); }

// An unchanged position fires nothing. The container is moved before the events, so a listener
// already reads the new position.
void ScrollView::setOffset(Vec2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    Vec2 before = inner_->getPosition();
    if (p == before) return;
    inner_->setPosition(p);
    fire(EventType::SCROLLING);
    fireEdgeEvents(before, p);
}

// Fires on reaching an edge, not while resting on it or moving beyond it. With lo.y = -200, a move
// from -190 to -200 reports the top, but one from -200 to -210 does not.
void ScrollView::fireEdgeEvents(Vec2 before, Vec2 after) {
    Vec2 lo = minOffset();
    if (after.y <= lo.y && before.y > lo.y) fire(EventType::SCROLL_TO_TOP);
    if (after.y >= 0.f && before.y < 0.f) fire(EventType::SCROLL_TO_BOTTOM);
    if (after.x >= 0.f && before.x < 0.f) fire(EventType::SCROLL_TO_LEFT);
    if (after.x <= lo.x && before.x > lo.x) fire(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::fire(EventType type) {
    if (!eventCallback_) return;
    // Runs a copy, since the listener may call addEventListener() and replace the stored function
    // while it is still executing.
    EventCallback cb = eventCallback_;
    cb(this, type);
}

// ---- jumps and scrolls ------------------------------------------------------

Vec2 ScrollView::percentOffset(Vec2 percent) const {
    Vec2 lo = minOffset();
    // Vertical percent runs against y, because the top edge shows at the lowest offset. With lo =
    // (-400, -200), 25 percent on both axes gives x = -100 and y = -150.
    return {lo.x * percentClamp(percent.x) / 100.f, lo.y * (1.f - percentClamp(percent.y) / 100.f)};
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0.f); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100.f); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0.f); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100.f); }

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    setOffset({inner_->getPositionX(), percentOffset({0.f, percent}).y});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    setOffset({percentOffset({percent, 0.f}).x, inner_->getPositionY()});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopAutoScroll();
    setOffset(percentOffset(percent));
}

void ScrollView::scrollToTop(float s, bool att) { scrollToPercentVertical(0.f, s, att); }
void ScrollView::scrollToBottom(float s, bool att) { scrollToPercentVertical(100.f, s, att); }
void ScrollView::scrollToLeft(float s, bool att) { scrollToPercentHorizontal(0.f, s, att); }
void ScrollView::scrollToRight(float s, bool att) { scrollToPercentHorizontal(100.f, s, att); }

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll({inner_->getPositionX(), percentOffset({0.f, percent}).y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll({percentOffset({percent, 0.f}).x, inner_->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    startAutoScroll(percentOffset(percent), seconds, attenuated);
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
    // The negated comparison also catches NaN. Without a usable duration the jump happens at once,
    // yet still ends with AUTOSCROLL_ENDED like a timed scroll.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) {
        stopAutoScroll();
        setOffset(target);
        endAutoScroll();
        return;
    }
    auto_ = AutoMode::ScrollTo;
    autoFrom_ = inner_->getPosition();
    autoTo_ = target;
    autoElapsed_ = 0.f;
    autoDuration_ = seconds;
    autoAttenuated_ = attenuated;
    scheduleUpdate();
}

// Silent: a movement cut short by a press, a jump or the wheel reports no AUTOSCROLL_ENDED.
void ScrollView::stopAutoScroll() {
    if (auto_ == AutoMode::None) return;
    auto_ = AutoMode::None;
    unscheduleUpdate();
}

void ScrollView::endAutoScroll() {
    // Stops before telling the listener, so a new scroll started from the callback keeps its mode
    // and its scheduled update.
    stopAutoScroll();
    fire(EventType::AUTOSCROLL_ENDED);
    onAutoScrollEnded();
}

void ScrollView::update(float dt) {
    switch (auto_) {
        case AutoMode::Inertia:
            return stepInertia(dt);
        case AutoMode::BounceBack:
            return stepBounceBack(dt);
        case AutoMode::ScrollTo:
            return stepScrollTo(dt);
        case AutoMode::None:
            return;
    }
}

void ScrollView::stepInertia(float dt) {
    Vec2 p = inner_->getPosition() + velocity_ * dt;
    // Raising to the power dt makes the slowdown independent of frame rate: two steps of half a
    // second keep the same 0.05 as one full second.
    velocity_ *= std::pow(kInertiaKeptPerSecond, dt);
    if (!bounce_) {
        Vec2 clamped = clampOffset(p);
        // Hitting an edge stops that axis.
        if (clamped.x != p.x) velocity_.x = 0.f;
        if (clamped.y != p.y) velocity_.y = 0.f;
        p = clamped;
    } else if (clampOffset(p) != p) {
        // Past an edge the speed fades five times as fast in the exponent: after 0.1 s about 22
        // percent is left instead of 74.
        velocity_ *= std::pow(kInertiaKeptPerSecond, dt * 4.f);
    }
    setOffset(p);
    if (velocity_.length() >= kInertiaStopSpeed) return;
    // The update stays scheduled, so the bounce-back follows on the next frame and the end is
    // reported only after it.
    if (outOfBounds()) {
        auto_ = AutoMode::BounceBack;
        return;
    }
    endAutoScroll();
}

void ScrollView::stepBounceBack(float dt) {
    Vec2 p = inner_->getPosition(), target = clampOffset(p);
    // At 1/60 s this closes a fifth of the gap, 50 pixels becoming 40. The cap at 1 keeps a long
    // frame from overshooting.
    Vec2 next = p + (target - p) * std::min(1.f, dt * kBounceBackRate);
    // An exponential approach would keep creeping, so the last half pixel is snapped to let the
    // end test below succeed.
    if ((target - next).length() < 0.5f) next = target;
    setOffset(next);
    if (next == target) endAutoScroll();
}

void ScrollView::stepScrollTo(float dt) {
    autoElapsed_ += dt;
    // Float sums of dt fall a hair short of the duration.
    float t = autoElapsed_ >= autoDuration_ - 1e-4f ? 1.f : autoElapsed_ / autoDuration_;
    // Cubic ease-out: halfway through the time, 1 - 0.5³ = 0.875 of the way is covered.
    float eased = autoAttenuated_ ? 1.f - std::pow(1.f - t, 3.f) : t;
    setOffset(t >= 1.f ? autoTo_ : Vec2::lerp(autoFrom_, autoTo_, eased));
    if (t >= 1.f) endAutoScroll();
}

// ---- the wheel --------------------------------------------------------------

void ScrollView::onEnter() {
    // Clean-up drops node listeners; a view added again listens anew.
    listenToWheel();
    Layout::onEnter();
}

void ScrollView::cleanup() {
    Layout::cleanup();
    if (!wheel_) return;
    eventDispatcher().removeListener(wheel_.get());
    wheel_ = nullptr;
}

void ScrollView::listenToWheel() {
    // Entering again without a clean-up in between must not register a second listener.
    if (wheel_) return;
    wheel_ = ScrollListener::create();
    wheel_->onScroll = [this](Vec2 at, float notches) { return onWheel(at, notches); };
    eventDispatcher().addListenerWithSceneGraphPriority(wheel_.get(), this);
}

// Taken only where a touch could start a drag: over the view, inside its
// clipping parents, with touch on and scrolling up and down.
bool ScrollView::onWheel(Vec2 world, float notches) {
    if (axisMask().y == 0.f || !isEnabled() || !isTouchEnabled() || !hitTest(world) ||
        !isClippingParentContainsPoint(world))
        return false;
    stopAutoScroll();
    // Turning away from the user shows what lies above: the container goes down.
    Vec2 p = inner_->getPosition();
    // Clamped even when bounce is on. At an edge the position does not change and no event fires,
    // but the wheel still counts as taken.
    setOffset(clampOffset({p.x, p.y - notches * kWheelStep}));
    return true;
}

// ---- dragging ---------------------------------------------------------------

void ScrollView::handlePress(Vec2 world) {
    stopAutoScroll();
    pressed_ = true;
    // pressLocal_ stays at the press point to measure total travel, while lastLocal_ advances with
    // each move.
    pressLocal_ = lastLocal_ = convertToNodeSpace(world);
    lastMoveTime_ = Director::getInstance().getTotalTime();
    velocity_ = {};
}

void ScrollView::handleMove(Vec2 world) {
    if (!pressed_) return;
    Vec2 local = convertToNodeSpace(world);
    Vec2 mask = axisMask();
    Vec2 delta{(local.x - lastLocal_.x) * mask.x, (local.y - lastLocal_.y) * mask.y};
    lastLocal_ = local;
    // Motion along a locked axis leaves lastMoveTime_ alone, so it counts as resting when the
    // finger lifts.
    if (delta == Vec2{}) return;
    double now = Director::getInstance().getTotalTime();
    float span = float(now - lastMoveTime_);
    // Several moves in one frame share that frame's time.
    if (span <= 0.f) span = std::max(Director::getInstance().getDeltaTime(), 1.f / 60.f);
    velocity_ = delta / span;
    lastMoveTime_ = now;
    dragBy(delta);
}

void ScrollView::dragBy(Vec2 delta) {
    Vec2 p = inner_->getPosition();
    if (!bounce_) return setOffset(clampOffset(p + delta));
    // Past an edge the container follows the finger only partly.
    Vec2 lo = minOffset();
    auto follow = [](float at, float d, float min) {
        // The whole step is halved if it starts or ends outside: from -10, a drag of 30 would end
        // at 20, so the container goes to 5.
        bool past = at < min || at > 0.f || at + d < min || at + d > 0.f;
        return at + d * (past ? kEdgeResistance : 1.f);
    };
    setOffset({follow(p.x, delta.x, lo.x), follow(p.y, delta.y, lo.y)});
}

void ScrollView::handleRelease() {
    if (!pressed_) return;
    pressed_ = false;
    double now = Director::getInstance().getTotalTime();
    if (now - lastMoveTime_ > kReleaseStillTime) velocity_ = {};
    onDragReleased(velocity_);
}

// Inertia goes first even outside the edges, since stepInertia() changes to bounce-back itself. A
// press that halted a bounce midway resumes it here through the second branch.
void ScrollView::onDragReleased(Vec2 velocity) {
    if (inertia_ && velocity.length() >= kInertiaStopSpeed) {
        velocity_ = velocity;
        auto_ = AutoMode::Inertia;
        scheduleUpdate();
    } else if (outOfBounds()) {
        auto_ = AutoMode::BounceBack;
        scheduleUpdate();
    }
}

bool ScrollView::onTouchBegan(Touch& touch) {
    // A drag starts only if the base widget claims the touch.
    if (!Layout::onTouchBegan(touch)) return false;
    handlePress(touch.location);
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    Layout::onTouchMoved(touch);
    handleMove(touch.location);
}

void ScrollView::onTouchEnded(Touch& touch) {
    Layout::onTouchEnded(touch);
    handleRelease();
}

void ScrollView::onTouchCancelled(Touch& touch) {
    Layout::onTouchCancelled(touch);
    handleRelease();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, const Touch& touch) {
    // The view's own touches already arrive through the onTouch methods; handling them here too
    // would process them twice.
    if (sender == this) return;
    switch (type) {
        case TouchEventType::BEGAN:
            handlePress(touch.location);
            break;
        case TouchEventType::MOVED: {
            Vec2 moved = convertToNodeSpace(touch.location) - pressLocal_;
            Vec2 mask = axisMask();
            // Only travel along the scroll axes counts. In a vertical view, 20 pixels sideways and
            // 4 down leave the child its touch; 6 down take it away.
            if (Vec2{moved.x * mask.x, moved.y * mask.y}.length() > kChildCancelOffset) sender->cancelTouch();
            handleMove(touch.location);
            break;
        }
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleRelease();
            break;
    }
}

}  // namespace eng::ui
