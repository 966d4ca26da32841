// Power easings: EaseIn follows t^rate (slow start for rate > 1), EaseOut
// follows t^(1/rate) (slow end for rate > 1).
#pragma once

#include "engine/action/Eased.h"

namespace eng {

namespace curve {

struct RateOut;

struct RateIn {
    // A rate of 0 or below has no sensible curve; it runs linear instead.
    explicit RateIn(float rate);
    float operator()(float t) const;
    // Played backwards, a slow start becomes a slow end.
    RateOut reversed() const;

    float rate;
};

struct RateOut {
    // A rate of 0 or below has no sensible curve; it runs linear instead.
    explicit RateOut(float rate);
    float operator()(float t) const;
    RateIn reversed() const;

    float rate;
};

}  // namespace curve

using EaseIn = Eased<curve::RateIn>;
using EaseOut = Eased<curve::RateOut>;

}  // namespace eng
