/*
 * Looks up curves by name and bends segment progress through them. The curves start at 0 and end
 * at 1, so a blend reaches the next key's value exactly where the next segment begins.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Geometry.h"

namespace eng {

namespace {
// A new curve needs an entry here, a larger array size and a case in applyTween; without the case
// it would run as linear.
constexpr std::array<std::pair<std::string_view, Tween>, 8> kNames{{
    {"step", Tween::Step},
    {"linear", Tween::Linear},
    {"quadIn", Tween::QuadIn},
    {"quadOut", Tween::QuadOut},
    {"quadInOut", Tween::QuadInOut},
    {"sineIn", Tween::SineIn},
    {"sineOut", Tween::SineOut},
    {"sineInOut", Tween::SineInOut},
}};
}  // namespace

std::optional<Tween> tweenFromName(std::string_view name) {
    for (const auto& [n, t] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

float applyTween(Tween tween, float t) {
    t = t > 0.f ? std::min(t, 1.f) : 0.f;  // NaN counts as the start
    switch (tween) {
        case Tween::Step:
            return t >= 1.f ? 1.f : 0.f;
        case Tween::Linear:
            return t;
        case Tween::QuadIn:
            return t * t;
        case Tween::QuadOut:
            return t * (2.f - t);
        case Tween::QuadInOut:
            // The halves meet at 0.5, where both give 0.5; t = 0.25 gives 0.125 and t = 0.75 gives
            // 0.875.
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Tween::SineIn:
            return 1.f - std::cos(t * kPi * 0.5f);
        case Tween::SineOut:
            return std::sin(t * kPi * 0.5f);
        case Tween::SineInOut:
            return 0.5f * (1.f - std::cos(t * kPi));
    }
    return t;
}

}  // namespace eng
