/*
 * Turns a released key into a queued touch: the handler set by listen asks target for the button
 * and passes it to tap.
 */
#include "src/common/KeyTap.h"

#include "engine/scene/Director.h"

bool KeyTap::isTapKey(eng::KeyCode key) {
    return key == eng::KeyCode::Enter || key == eng::KeyCode::Space || key == eng::KeyCode::PadA;
}

bool KeyTap::tap(const eng::Node* button) {
    if (!button || !button->isVisibleInTree()) return false;
    const eng::Size size = button->getContentSize();
    // Converting from the button's own space to the world takes in the position and scale of its
    // parents.
    const eng::Vec2 centre = button->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
    eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
    events.queueTouch(eng::TouchPhase::Began, kTouchId, centre);
    events.queueTouch(eng::TouchPhase::Ended, kTouchId, centre);
    return true;
}

void KeyTap::listen(eng::Node& owner, Target target) {
    eng::RefPtr<eng::KeyListener> keys = eng::KeyListener::create();
    // The handler owns target from here on, so whatever target captures has to stay valid as long
    // as the listener does.
    keys->onKeyReleased = [target = std::move(target)](eng::KeyCode key) {
        if (isTapKey(key)) tap(target());
    };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(keys.get(), &owner);
}
