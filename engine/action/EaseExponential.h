// Exponential easings. The curve 2^(10t) is scaled to pass through both end
// points, so there is no jump at either end.
#pragma once

#include "engine/action/Eased.h"

namespace eng {

namespace curve {

struct ExponentialOut;

// Starts very slowly.
struct ExponentialIn {
    float operator()(float t) const;
    ExponentialOut reversed() const;
};

// Ends very slowly.
struct ExponentialOut {
    float operator()(float t) const;
    ExponentialIn reversed() const;
};

}  // namespace curve

using EaseExponentialIn = Eased<curve::ExponentialIn>;
using EaseExponentialOut = Eased<curve::ExponentialOut>;

}  // namespace eng
