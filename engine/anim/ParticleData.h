// What a particle description file holds: how many particles, how often and
// how long they are emitted, and how each one moves, grows, turns and fades
// over its life. Units: seconds, pixels, pixels per second (squared for
// accelerations), degrees; colours are 0..1 per channel.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace eng {

// Where live particles are kept: Free = the world (they stay behind when
// the emitter moves), Relative = the emitter's parent (they follow the
// parent but not the emitter), Grouped = the emitter itself.
enum class ParticlePositionType { Free, Relative, Grouped };

struct ParticleData {
    static constexpr int kMaxParticlesLimit = 10000;
    static constexpr float kForever = -1.f;
    static constexpr float kSizeSameAsStart = -1.f;

    int maxParticles = 0;  // 0 emits nothing
    float duration = kForever;
    float emissionRate = 0.f;  // particles per second
    float life = 0.f, lifeVar = 0.f;
    float angle = 90.f, angleVar = 0.f;  // counter-clockwise from +x
    float speed = 0.f, speedVar = 0.f;
    Vec2 gravity;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;
    float startSize = 0.f, startSizeVar = 0.f;  // diameter
    float endSize = kSizeSameAsStart, endSizeVar = 0.f;
    Color4F startColor, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor, endColorVar{0.f, 0.f, 0.f, 0.f};
    float startSpin = 0.f, startSpinVar = 0.f;  // clockwise, like nodes
    float endSpin = 0.f, endSpinVar = 0.f;
    Vec2 positionVar;
    std::string texture;  // picture file; "" draws a soft round dot
    bool additive = false;
    ParticlePositionType positionType = ParticlePositionType::Free;
};

}  // namespace eng
