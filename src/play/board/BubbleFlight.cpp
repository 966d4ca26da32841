// A shot's flight: `steps` one-pixel moves per frame, bouncing off the side
// walls (and the top in the wheel mode), lost below the floor line. The play
// screen tests for contact with the board after these steps.
#include <cmath>
#include <numbers>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleHost.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/ShotRules.h"

namespace {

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

    const shotrules::FlightArea area = shotrules::flightArea(screenW, screenH, bounceTop, fire);
    for (int i = 0; i < steps; ++i) {
        eng::Vec2 p = getPosition();
        const shotrules::Wall wall = shotrules::wallAt(area, p, velocity);
        if (wall != shotrules::Wall::None) startPos = p;
        if (wall == shotrules::Wall::Side) {
            if (host) host->play_wall_sound(kSideWallSound);
            if (fire) --lives;
            if (fire) setRotation(getRotation() + 180.f);
        } else if (wall == shotrules::Wall::Lost) {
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
