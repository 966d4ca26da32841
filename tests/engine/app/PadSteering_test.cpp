/*
 * Drives eng::PadSteering with made-up stick and D-pad events and fixed time steps. Every press or
 * release it sends to the sink is written to a log string, with a bar after each frame, so one
 * string comparison checks both the order and the timing.
 */
#include "engine/app/PadSteering.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::KeyCode;

SDL_Event stick(int x, SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_LEFTX) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = Sint16(x);
    return e;
}

SDL_Event dpad(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = Uint8(b);
    return e;
}

// Records "L+" / "R-" for presses and releases, "|" for each frame.
class PadSteeringTest : public ::testing::Test {
protected:
    // Returns whether the steering took the event; false leaves it to other handlers.
    bool feed(const SDL_Event& e) { return steering.handle(e, sink); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A frame lasts 0.025 s, so the repeat interval of a twentieth of a second is two
            // frames.
            steering.step(1.f / 40.f, sink);
            log += "|";
        }
    }
    eng::PadSteering steering;
    std::string log;
    eng::PadSteering::Sink sink = [this](KeyCode k, bool pressed) {
        // Any key other than Left or Right is logged as "?" and so breaks the comparison.
        log += k == KeyCode::Left ? "L" : k == KeyCode::Right ? "R" : "?";
        log += pressed ? "+" : "-";
    };
};

TEST_F(PadSteeringTest, AHeldStickPressesAtOnceThenEveryTwentiethOfASecond) {
    EXPECT_TRUE(feed(stick(-30000)));
    frames(6);
    EXPECT_TRUE(feed(stick(0)));
    frames(2);
    // The first press comes with the event, before any bar. Repeats fall in frames 2, 4 and 6, and
    // after the release two frames pass with no press.
    EXPECT_EQ(log, "L+|L+||L+||L+|L-||");
}

TEST_F(PadSteeringTest, TheDeadZoneCountsAsCentred) {
    feed(stick(eng::PadSteering::kDeadZone));
    feed(stick(-eng::PadSteering::kDeadZone));
    frames(2);
    // The limit itself still counts as centred on both sides; one unit more steers.
    feed(stick(eng::PadSteering::kDeadZone + 1));
    EXPECT_EQ(log, "||R+");
}

TEST_F(PadSteeringTest, TurningOverLetsGoOfTheOldSideFirst) {
    feed(stick(20000));
    feed(stick(-20000));
    EXPECT_EQ(log, "R+R-L+");
}

TEST_F(PadSteeringTest, TheDpadWinsOverTheStickWhileHeld) {
    feed(stick(20000));
    feed(dpad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    frames(1);
    feed(dpad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    // Letting go of the D-pad gives control back to the stick, which is still held right, so R+
    // follows L- without a new stick event.
    EXPECT_EQ(log, "R+R-L+|L-R+");
}

TEST_F(PadSteeringTest, BothDpadSidesAtOnceSteerNowhere) {
    feed(dpad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    feed(dpad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    frames(4);
    EXPECT_EQ(log, "L+L-||||");
}

TEST_F(PadSteeringTest, ReleaseLetsGoOfAHeldDirection) {
    feed(stick(20000));
    steering.release(sink);
    // The stick has not moved back, yet no repeats follow, and a second release with nothing held
    // sends nothing.
    frames(2);
    steering.release(sink);
    EXPECT_EQ(log, "R+R-||");
}

TEST_F(PadSteeringTest, LeavesOtherAxesAndButtons) {
    EXPECT_FALSE(feed(stick(30000, SDL_CONTROLLER_AXIS_LEFTY)));
    EXPECT_FALSE(feed(stick(30000, SDL_CONTROLLER_AXIS_RIGHTX)));
    EXPECT_FALSE(feed(dpad(SDL_CONTROLLER_BUTTON_A, true)));
    EXPECT_FALSE(feed(dpad(SDL_CONTROLLER_BUTTON_DPAD_UP, true)));
    SDL_Event keyDown{};
    keyDown.type = SDL_KEYDOWN;
    EXPECT_FALSE(feed(keyDown));
    frames(1);
    EXPECT_EQ(log, "|");
}

}  // namespace
