/*
 * Builds SDL events by hand and checks what eng::translateInput makes of each: a key press, a
 * release, a fullscreen toggle, or nothing. Small helpers make the events and the expected values,
 * tables pair the two, and one parameterized test compares them. No window or controller is
 * needed, since the translation takes just the event. The tables also fix the rules for
 * auto-repeat, Shift and Alt.
 */
#include "engine/app/DesktopInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using eng::DesktopInput;
using eng::KeyCode;
using Kind = DesktopInput::Kind;

// SDL_Event is a union, and type tells which member is valid: for key events that is key. The
// event is zeroed first, so fields not set here have known values.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event button(Uint32 type, SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = Uint8(b);
    return e;
}

struct InputCase {
    // Printed when the case fails; the comparison does not use it.
    const char* what;
    SDL_Event event;
    DesktopInput expected;
};

constexpr DesktopInput press(KeyCode k, bool shift = false) { return {Kind::Key, k, true, shift}; }
// Shift is expected to be false on a release.
constexpr DesktopInput release(KeyCode k) { return {Kind::Key, k, false, false}; }
// A default-built DesktopInput stands for an event that the game ignores.
constexpr DesktopInput nothing{};
constexpr DesktopInput toggle{Kind::ToggleFullscreen};

class DesktopInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(DesktopInputTest, TranslatesTheEvent) {
    const InputCase& c = GetParam();
    EXPECT_EQ(eng::translateInput(c.event), c.expected) << c.what;
}

// Auto-repeat depends on the key: a held arrow keeps pressing, while held Space, Escape and F11
// give nothing after the first press. Alt turns either Enter into the toggle, and the matching
// release gives nothing, so the game gets no Enter release for a press it never saw.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopInputTest,
    ::testing::Values(
        InputCase{"left arrow", key(SDL_KEYDOWN, SDLK_LEFT), press(KeyCode::Left)},
        InputCase{"left arrow held repeats", key(SDL_KEYDOWN, SDLK_LEFT, KMOD_NONE, true),
                  press(KeyCode::Left)},
        InputCase{"right arrow with shift", key(SDL_KEYDOWN, SDLK_RIGHT, KMOD_LSHIFT),
                  press(KeyCode::Right, true)},
        InputCase{"right arrow let go", key(SDL_KEYUP, SDLK_RIGHT), release(KeyCode::Right)},
        InputCase{"space", key(SDL_KEYDOWN, SDLK_SPACE), press(KeyCode::Space)},
        InputCase{"space held does not repeat", key(SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, true), nothing},
        InputCase{"enter", key(SDL_KEYDOWN, SDLK_RETURN), press(KeyCode::Enter)},
        InputCase{"keypad enter", key(SDL_KEYDOWN, SDLK_KP_ENTER), press(KeyCode::Enter)},
        InputCase{"tab", key(SDL_KEYDOWN, SDLK_TAB), press(KeyCode::Tab)},
        InputCase{"p", key(SDL_KEYDOWN, SDLK_p), press(KeyCode::P)},
        InputCase{"escape is back", key(SDL_KEYDOWN, SDLK_ESCAPE), press(KeyCode::Back)},
        InputCase{"escape held does not repeat", key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, true), nothing},
        InputCase{"escape let go", key(SDL_KEYUP, SDLK_ESCAPE), release(KeyCode::Back)},
        InputCase{"android back", key(SDL_KEYDOWN, SDLK_AC_BACK), press(KeyCode::Back)},
        InputCase{"a key the game does not hear", key(SDL_KEYDOWN, SDLK_a), nothing},
        InputCase{"f11", key(SDL_KEYDOWN, SDLK_F11), toggle},
        InputCase{"f11 held toggles once", key(SDL_KEYDOWN, SDLK_F11, KMOD_NONE, true), nothing},
        InputCase{"f11 let go", key(SDL_KEYUP, SDLK_F11), nothing},
        InputCase{"alt+enter", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), toggle},
        InputCase{"alt+keypad enter", key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT), toggle},
        InputCase{"alt+enter let go is no enter", key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT), nothing}));

// Button B gives the same Back key as Escape and the Android back key, so the game handles one key
// for all three.
INSTANTIATE_TEST_SUITE_P(
    PadButtons, DesktopInputTest,
    ::testing::Values(
        InputCase{"a", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), press(KeyCode::PadA)},
        InputCase{"a let go", button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
                  release(KeyCode::PadA)},
        InputCase{"b is back", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
                  press(KeyCode::Back)},
        InputCase{"x", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), press(KeyCode::PadX)},
        InputCase{"start", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
                  press(KeyCode::PadStart)},
        InputCase{"y is not used", button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y), nothing}));

TEST(DesktopInputOther, MouseEventsAreNotKeys) {
    SDL_Event e{};
    // Only the type is set. An event type without a translation has to come out as the default
    // value.
    e.type = SDL_MOUSEBUTTONDOWN;
    EXPECT_EQ(eng::translateInput(e), nothing);
}

}  // namespace
