// Easing of one keyframe segment of a skeletal movement. The curve belongs
// to the keyframe that starts the segment.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

enum class Tween {
    Step,  // holds the start value until the next keyframe
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    SineIn,
    SineOut,
    SineInOut,
};

// The file names of the curves ("step", "linear", "quadIn", ...).
std::optional<Tween> tweenFromName(std::string_view name);

// Maps progress t in [0, 1] through the curve (Step gives 0 below 1).
float applyTween(Tween tween, float t);

}  // namespace eng
