// A game pad's left stick (past a dead zone) and its d-pad's left and right
// steer like the arrow keys: a press when pushed, the same press again at a
// steady rate while held, a release when let go or centred. The d-pad wins
// over the stick while either of its sides is held.
#pragma once

#include <functional>

#include "engine/input/EventDispatcher.h"

union SDL_Event;

namespace eng {

class PadSteering {
public:
    using Sink = std::function<void(KeyCode key, bool pressed)>;

    // Seconds between the repeated presses of a held direction.
    static constexpr float kRepeatInterval = 1.f / 20.f;
    // Stick travel (of 32767) that still counts as centred.
    static constexpr int kDeadZone = 8000;

    // Takes the stick and d-pad events (true) and leaves every other one.
    bool handle(const SDL_Event& event, const Sink& sink);
    // Moves the held direction's clock on by one frame.
    void step(float dt, const Sink& sink);
    // Lets go of a held direction (the pad went away, the window lost focus).
    void release(const Sink& sink);

private:
    int wanted() const;
    void steerTo(int direction, const Sink& sink);

    int stick_ = 0;  // -1, 0 or 1
    bool dpadLeft_ = false, dpadRight_ = false;
    int held_ = 0;
    float sincePress_ = 0.f;
};

}  // namespace eng
