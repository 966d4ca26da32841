// Elastic easings: the value springs past its end and settles, with the
// given period (seconds of the unit curve; 0.3 by default).
#pragma once

#include "engine/action/Eased.h"

namespace eng {

namespace curve {

struct ElasticOut;

// Winds up around the start before leaving it.
struct ElasticIn {
    // A period of 0 or below would divide by zero; the default is used instead.
    explicit ElasticIn(float period = 0.3f);
    float operator()(float t) const;
    ElasticOut reversed() const;

    float period;
};

// Overshoots the end and settles on it.
struct ElasticOut {
    // A period of 0 or below would divide by zero; the default is used instead.
    explicit ElasticOut(float period = 0.3f);
    float operator()(float t) const;
    ElasticIn reversed() const;

    float period;
};

}  // namespace curve

using EaseElasticIn = Eased<curve::ElasticIn>;
using EaseElasticOut = Eased<curve::ElasticOut>;

}  // namespace eng
