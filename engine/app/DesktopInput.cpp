/*
 * Turns one SDL keyboard or controller button event into a DesktopInput without keeping state
 * between calls. translateInput picks a translator by event type; that translator looks the SDL
 * code up in a small table and builds the result. An event of another type, or a code missing from
 * its table, comes back as the default value, whose kind is None.
 */
#include "engine/app/DesktopInput.h"

#include <SDL.h>

#include <optional>

namespace eng {

namespace {

struct KeyName {
    SDL_Keycode sdl;
    KeyCode key;
};

constexpr KeyName kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back},    {SDLK_AC_BACK, KeyCode::Back}, {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},    {SDLK_SPACE, KeyCode::Space},  {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_TAB, KeyCode::Tab},      {SDLK_p, KeyCode::P},
};

struct ButtonName {
    SDL_GameControllerButton sdl;
    KeyCode key;
};

constexpr ButtonName kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::PadA},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::Back},
    {SDL_CONTROLLER_BUTTON_X, KeyCode::PadX},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::PadStart},
};

std::optional<KeyCode> keyFor(SDL_Keycode sdl) {
    for (const KeyName& k : kKeys)
        if (k.sdl == sdl) return k.key;
    return std::nullopt;
}

std::optional<KeyCode> buttonFor(uint8_t sdl) {
    for (const ButtonName& b : kButtons)
        if (b.sdl == sdl) return b.key;
    return std::nullopt;
}

bool isEnter(SDL_Keycode sdl) { return sdl == SDLK_RETURN || sdl == SDLK_KP_ENTER; }

DesktopInput translateKey(const SDL_KeyboardEvent& e) {
    const bool pressed = e.type == SDL_KEYDOWN;
    const SDL_Keycode sdl = e.keysym.sym;
    // This test comes before the table lookup because Return is also in kKeys: with Alt held it
    // must not come out as Enter. Only the first press toggles; its auto-repeats and the release
    // give None, so holding the keys switches once.
    if (sdl == SDLK_F11 || (isEnter(sdl) && (e.keysym.mod & KMOD_ALT)))
        return pressed && !e.repeat ? DesktopInput{DesktopInput::Kind::ToggleFullscreen} : DesktopInput{};
    std::optional<KeyCode> key = keyFor(sdl);
    if (!key) return {};
    // Tested on the engine key, after the lookup. A held Space therefore yields one press and one
    // release, while a held Left yields a press for each repeat as well.
    const bool repeats = *key == KeyCode::Left || *key == KeyCode::Right;
    if (e.repeat && !repeats) return {};
    return {DesktopInput::Kind::Key, *key, pressed, (e.keysym.mod & KMOD_SHIFT) != 0};
}

DesktopInput translateButton(const SDL_ControllerButtonEvent& e) {
    std::optional<KeyCode> key = buttonFor(e.button);
    if (!key) return {};
    // Pad buttons have no modifiers, so shift is false.
    return {DesktopInput::Kind::Key, *key, e.type == SDL_CONTROLLERBUTTONDOWN, false};
}

}  // namespace

DesktopInput translateInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translateKey(event.key);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return translateButton(event.cbutton);
        default:
            return {};
    }
}

}  // namespace eng
