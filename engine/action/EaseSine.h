// Sine easings: a quarter sine wave.
#pragma once

#include "engine/action/Eased.h"

namespace eng {

namespace curve {

struct SineOut;

// Starts slowly.
struct SineIn {
    float operator()(float t) const;
    SineOut reversed() const;
};

// Ends slowly.
struct SineOut {
    float operator()(float t) const;
    SineIn reversed() const;
};

// Starts and ends slowly.
struct SineInOut {
    float operator()(float t) const;
    SineInOut reversed() const { return {}; }
};

}  // namespace curve

using EaseSineIn = Eased<curve::SineIn>;
using EaseSineOut = Eased<curve::SineOut>;
using EaseSineInOut = Eased<curve::SineInOut>;

}  // namespace eng
