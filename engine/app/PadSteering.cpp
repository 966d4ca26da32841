/*
 * Merges stick and d-pad into one direction, -1, 0 or 1, and reports its changes to the sink as
 * arrow key presses and releases. handle records the raw state and steerTo acts on what wanted
 * makes of it; step adds the repeats between events.
 */
#include "engine/app/PadSteering.h"

#include <SDL.h>

namespace eng {

namespace {
KeyCode keyOf(int direction) { return direction < 0 ? KeyCode::Left : KeyCode::Right; }
}  // namespace

bool PadSteering::handle(const SDL_Event& event, const Sink& sink) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return false;
        const int value = event.caxis.value;
        stick_ = value < -kDeadZone ? -1 : value > kDeadZone ? 1 : 0;
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT)
            dpadLeft_ = down;
        else if (event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
            dpadRight_ = down;
        else
            return false;
    } else {
        return false;
    }
    steerTo(wanted(), sink);
    return true;
}

int PadSteering::wanted() const {
    // Both sides held cancel out, and the stick decides, just as when neither is held.
    if (dpadLeft_ != dpadRight_) return dpadLeft_ ? -1 : 1;
    return stick_;
}

void PadSteering::steerTo(int direction, const Sink& sink) {
    // A moving stick sends many events for one direction; without this return each would press
    // again and restart the repeat clock.
    if (direction == held_) return;
    if (held_ != 0) sink(keyOf(held_), false);
    held_ = direction;
    sincePress_ = 0.f;
    if (held_ != 0) sink(keyOf(held_), true);
}

void PadSteering::step(float dt, const Sink& sink) {
    if (held_ == 0) return;
    sincePress_ += dt;
    // A hair of slack: frames of 1/40 s add up to a little under 1/20 s.
    while (sincePress_ >= kRepeatInterval - 1e-5f) {
        sincePress_ -= kRepeatInterval;
        sink(keyOf(held_), true);
    }
}

void PadSteering::release(const Sink& sink) {
    stick_ = 0;
    dpadLeft_ = dpadRight_ = false;
    steerTo(0, sink);
}

}  // namespace eng
