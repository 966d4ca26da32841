// The game pads plugged in, opened through SDL's game-controller API as they
// come (pads present at start arrive as "added" too) and closed as they go.
#pragma once

#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class GamePads {
public:
    GamePads();
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Opens an added pad, closes a removed one; true when one went away.
    bool handle(const SDL_Event& event);
    int count() const { return int(open_.size()); }

private:
    bool initialised_ = false;
    std::map<int32_t, _SDL_GameController*> open_;  // by joystick instance id
};

}  // namespace eng
