// What one SDL key or game-pad button event means to the engine, as a plain
// function of the event (no window needed). The arrows repeat while held;
// every other key counts its first press only. Escape, the Android back key
// and a pad's B are the phone's back key. F11 and Alt+Enter toggle
// fullscreen and reach nothing else. Stick and d-pad steering is
// PadSteering's.
#pragma once

#include "engine/input/EventDispatcher.h"

union SDL_Event;

namespace eng {

struct DesktopInput {
    enum class Kind { None, Key, ToggleFullscreen };
    Kind kind = Kind::None;
    KeyCode key = KeyCode::Other;
    bool pressed = false;
    bool shift = false;
    bool operator==(const DesktopInput&) const = default;
};

DesktopInput translateInput(const SDL_Event& event);

}  // namespace eng
