/*
 * Computes the sine curves from quarter and half waves; at t = 0.5 they give about 0.29, 0.71 and
 * 0.5.
 */
#include "engine/action/EaseSine.h"

#include <cmath>

namespace eng::curve {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.f;
}  // namespace

float SineIn::operator()(float t) const { return 1.f - std::cos(t * kHalfPi); }

SineOut SineIn::reversed() const { return {}; }

float SineOut::operator()(float t) const { return std::sin(t * kHalfPi); }

SineIn SineOut::reversed() const { return {}; }

// Symmetric about t = 0.5, which lets this curve serve as its own reverse.
float SineInOut::operator()(float t) const { return -0.5f * (std::cos(t * kPi) - 1.f); }

}  // namespace eng::curve
