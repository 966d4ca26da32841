// The desktop's Enter, Space and a pad's A on a screen or dialog without an
// aim: they tap its main button, as a finger would (a touch began and ended
// at the button's centre, through the same dispatch). A dialog over the
// button takes the touch as it takes a finger's, so only the top-most main
// button acts.
#pragma once

#include <functional>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"

class KeyTap {
public:
    // The touch id of the taps (a finger is 0, the keyboard's aim 7).
    static constexpr int kTouchId = 8;

    using Target = std::function<eng::Node*()>;

    // Listens while `owner` is on the running scene; `target` names the
    // button at the moment of the key (null or hidden: nothing happens).
    static void listen(eng::Node& owner, Target target);
    // Whether the key taps a main button.
    static bool isTapKey(eng::KeyCode key);
    // Queues a tap at the centre of `button`; false when it is null or not shown.
    static bool tap(const eng::Node* button);
};
