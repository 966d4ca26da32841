/*
 * Computes the power curves, with the rate made usable once, at construction.
 */
#include "engine/action/EaseRate.h"

#include <cmath>

namespace eng::curve {

namespace {
float usableRate(float rate) { return rate > 0.f ? rate : 1.f; }
}  // namespace

RateIn::RateIn(float rate) : rate(usableRate(rate)) {}

float RateIn::operator()(float t) const { return std::pow(t, rate); }

// The rate passes unchanged because RateOut inverts it: at rate 2, t = 0.25 gives 0.0625 here and
// 0.5 there.
RateOut RateIn::reversed() const { return RateOut(rate); }

RateOut::RateOut(float rate) : rate(usableRate(rate)) {}

float RateOut::operator()(float t) const { return std::pow(t, 1.f / rate); }

RateIn RateOut::reversed() const { return RateIn(rate); }

}  // namespace eng::curve
