/*
 * Blocks input by holding a swallowing touch listener and a scroll listener in the scene graph
 * order of this layer. The two are created and dropped together, so listener_ alone tells whether
 * the mask is active.
 */
#include "src/common/TheMaskLayer.h"

#include "engine/scene/Director.h"

// Dialogs sit inside the mask: its own black and (usually zero) alpha must
// not tint or fade them.
TheMaskLayer::TheMaskLayer() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
}

eng::RefPtr<TheMaskLayer> TheMaskLayer::create() {
    eng::RefPtr<TheMaskLayer> layer(new TheMaskLayer());
    layer->listen();
    return layer;
}

// Repeating the same value changes nothing, since listen and stopListening each check listener_
// first.
void TheMaskLayer::SetTouchEnable(bool on) {
    if (on)
        listen();
    else
        stopListening();
}

void TheMaskLayer::set_black(uint8_t alpha) {
    setColor(eng::Color3B{0, 0, 0});
    setOpacity(alpha);
}

void TheMaskLayer::onExit() {
    // Leaving the scene drops the listeners, and entering again does not bring them back:
    // SetTouchEnable(true) has to be called.
    stopListening();
    eng::ColorLayer::onExit();
}

void TheMaskLayer::listen() {
    if (listener_) return;
    listener_ = eng::TouchListener::create();
    listener_->setSwallowTouches(true);
    // Claiming the touch at its start is what makes swallowing take effect; the empty handlers
    // then absorb the rest of it.
    listener_->onTouchBegan = [](eng::Touch&) { return true; };
    listener_->onTouchMoved = [](eng::Touch&) {};
    listener_->onTouchEnded = [](eng::Touch&) {};
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.addListenerWithSceneGraphPriority(listener_.get(), this);
    // The map must not scroll under a dialog.
    wheel_ = eng::ScrollListener::create();
    wheel_->onScroll = [](eng::Vec2, float) { return true; };
    events.addListenerWithSceneGraphPriority(wheel_.get(), this);
}

void TheMaskLayer::stopListening() {
    if (!listener_) return;
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.removeListener(listener_.get());
    events.removeListener(wheel_.get());
    listener_.reset();
    wheel_.reset();
}
