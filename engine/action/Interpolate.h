// Blends used by the actions. Written as a·(1−t) + b·t so that t = 0 gives a
// and t = 1 gives b exactly (an action must end on its value, not an ulp
// beside it), while t outside [0, 1] still extrapolates for overshooting
// easings.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace eng {

inline float mix(float a, float b, float t) { return a * (1.f - t) + b * t; }

inline Vec2 mix(Vec2 a, Vec2 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }

// A colour or opacity channel: rounded to the nearest step, kept in range.
inline uint8_t mixChannel(uint8_t a, uint8_t b, float t) {
    float v = std::round(mix(static_cast<float>(a), static_cast<float>(b), t));
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}

}  // namespace eng
