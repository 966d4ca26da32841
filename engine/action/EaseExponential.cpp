/*
 * Computes the exponential curves, each the other's mirror image: out(t) = 1 - in(1 - t).
 */
#include "engine/action/EaseExponential.h"

#include <cmath>

namespace eng::curve {

float ExponentialIn::operator()(float t) const {
    // 2^10 - 1 = 1023, so t = 1 gives 1.
    return static_cast<float>((std::exp2(10.0 * t) - 1.0) / 1023.0);
}

ExponentialOut ExponentialIn::reversed() const { return {}; }

float ExponentialOut::operator()(float t) const {
    return static_cast<float>((1.0 - std::exp2(-10.0 * t)) * (1024.0 / 1023.0));
}

ExponentialIn ExponentialOut::reversed() const { return {}; }

}  // namespace eng::curve
