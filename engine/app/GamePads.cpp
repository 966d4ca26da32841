/*
 * Keeps a map of open controllers in step with SDL's added and removed events. The constructor
 * starts the controller subsystem, handle opens and closes pads as events arrive, and the
 * destructor closes whatever is left before stopping the subsystem.
 */
#include "engine/app/GamePads.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

GamePads::GamePads() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!initialised_) log::debug("no game pads: %s", SDL_GetError());
}

GamePads::~GamePads() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamePads::handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added pad, which is a device index; for a removed one it is the instance id, so
        // the map is keyed by the latter.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (!pad) return false;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // A pad already open is announced again when it was there at start.
        if (!open_.emplace(id, pad).second) SDL_GameControllerClose(pad);
        return false;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto found = open_.find(event.cdevice.which);
        if (found == open_.end()) return false;
        SDL_GameControllerClose(found->second);
        open_.erase(found);
        return true;
    }
    return false;
}

}  // namespace eng
