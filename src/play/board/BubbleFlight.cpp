// A shot's flight: `steps` one-pixel moves per frame, bouncing off the side
// walls (and the top in the wheel mode), lost below the floor line. The play
// screen tests for contact with the board after these steps.
#include <cmath>
#include <numbers>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/BubbleNum.h"

namespace {

constexpr float kTopLine = 0.90625f;   // of the screen height, less a radius
constexpr float kFloorLine = 0.1875f;  // of the screen height
constexpr int kSideWallSound = 1;

float degreesOf(eng::Vec2 d) { return std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float>; }

}  // namespace

void Bubble::shoot(eng::Vec2 direction) {
    startPos = getPosition();
    if (kind == BubbleNum::Fire) setRotation(90.f - degreesOf(direction));
    moving = true;
    // A shot always leaves upward.
    velocity = direction.y < 0.f ? -direction : direction;
}

void Bubble::stop_shoot() {
    moving = false;
    unscheduleUpdate();
}

void Bubble::update(float) {
    if (kind == BubbleNum::Ceiling || !moving) return;
    BubbleHost* host = BubbleHost::installed();
    bool fire = kind == BubbleNum::Fire;
    if (fire && !trailReady_) {
        trailReady_ = true;
        if (host) host->fireTrail(*this);
    }

    float r = screenW / 22.f;
    float top = kTopLine * screenH - r;
    float floor = kFloorLine * screenH;
    for (int i = 0; i < steps; ++i) {
        eng::Vec2 p = getPosition();
        if (p.x - r <= 0.f || p.x + r >= screenW) {
            startPos = p;
            if (host) host->play_wall_sound(kSideWallSound);
            if (fire) --lives;
            velocity.x = -velocity.x;
            if (fire) setRotation(getRotation() + 180.f);
        } else if (p.y - r >= top && bounceTop && !fire) {
            startPos = p;
            velocity.y = -velocity.y;
        } else if (p.y - r <= floor || (fire && p.y - r >= top)) {
            startPos = p;
            lives = 0;
        }
        if (lives < 1) {
            lives = 0;
            die();
            moving = false;
            return;
        }
        prevPos = p;
        setPosition(p + velocity);
    }
}
