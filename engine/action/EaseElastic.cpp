/*
 * Computes the elastic curves as a sine wave under a power-of-two envelope; each reverses into the
 * other with the same period.
 */
#include "engine/action/EaseElastic.h"

#include <cmath>

namespace eng::curve {

namespace {
constexpr double kTwoPi = 6.283185307179586;

float usablePeriod(float period) { return period > 0.f ? period : 0.3f; }
}  // namespace

ElasticIn::ElasticIn(float period) : period(usablePeriod(period)) {}

float ElasticIn::operator()(float t) const {
    // A quarter-period shift puts the sine at -1 when t = 1, so the curve arrives at 1.
    const double s = period / 4.0;
    const double u = t - 1.0;
    return static_cast<float>(-std::exp2(10.0 * u) * std::sin((u - s) * kTwoPi / period));
}

ElasticOut ElasticIn::reversed() const { return ElasticOut(period); }

ElasticOut::ElasticOut(float period) : period(usablePeriod(period)) {}

float ElasticOut::operator()(float t) const {
    const double s = period / 4.0;
    // At t = 0 the sine is -1, giving 0; by t = 1 the swing has shrunk to at most 1/1024.
    return static_cast<float>(std::exp2(-10.0 * t) * std::sin((t - s) * kTwoPi / period) + 1.0);
}

ElasticIn ElasticOut::reversed() const { return ElasticIn(period); }

}  // namespace eng::curve
