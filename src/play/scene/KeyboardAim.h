// Aiming from the keyboard or a pad on the play screen, beside the mouse.
// Left and Right turn an aim about the launcher point; the aim is played to
// the screen as the touch a finger would make: a touch that begins on the
// aim's ray, 300 pixels out, moves along it as the aim turns, and is lifted
// by Space, Enter or a pad's A, which fires as a finger's release does. Tab
// or a pad's X presses the swap button. The touches go through the event
// dispatcher, so the screen treats them exactly as a finger's.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/input/EventDispatcher.h"

class GameScene;

class KeyboardAim {
public:
    // Apart from the mouse's touch 0.
    static constexpr int kTouchId = 7;
    // Pixels from the launcher point to the touch.
    static constexpr float kReach = 300.f;
    // Tenths of a degree per press; the fine step with Shift held.
    static constexpr int kStep = 5;
    static constexpr int kFineStep = 1;
    // Tenths of a degree from the horizontal, either side: 300 px out at
    // 10 degrees the touch is 52 px above the launcher, past the 50 px a
    // touch must clear to aim, and still on screen.
    static constexpr int kLowest = 100;
    static constexpr int kStraightUp = 900;

    explicit KeyboardAim(GameScene& screen) : screen_(screen) {}

    // Acts on the aim's keys and leaves the others; `fine`: Shift was held.
    void onKeyPressed(eng::KeyCode key, bool fine);

    // Tenths of a degree counter-clockwise from the right: 900 is straight up.
    int angle() const { return angle_; }
    // Where the touch is for the angle now (design pixels).
    eng::Vec2 touchPoint() const;

private:
    void turn(int tenths);
    void release();
    void swap();
    // A touch is down, or is queued and not yet dispatched.
    bool touching() const;
    void queue(eng::TouchPhase phase);

    GameScene& screen_;
    int angle_ = kStraightUp;
    bool down_ = false;
    uint64_t downFrame_ = 0;  // the frame its began was queued on
};
