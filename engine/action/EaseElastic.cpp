/*
 * Builds elastic easings whose two curves mirror each other: Out(t) = 1 - In(1 - t). That is why
 * each one reverses into the other around the reversed inner action.
 */
#include "engine/action/EaseElastic.h"

#include <cmath>

namespace eng {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// A zero or negative period would divide by zero; fall back to the default.
float usablePeriod(float period) { return period > 0.f ? period : 0.3f; }
}  // namespace

RefPtr<EaseElasticIn> EaseElasticIn::create(RefPtr<ActionInterval> inner, float period) {
    if (!inner) return nullptr;
    return RefPtr<EaseElasticIn>(new EaseElasticIn(std::move(inner), usablePeriod(period)));
}

RefPtr<Action> EaseElasticIn::clone() const { return create(inner_->clone(), period_); }

RefPtr<Action> EaseElasticIn::reverse() const { return EaseElasticOut::create(inner_->reverse(), period_); }

// The quarter-period shift s makes the sine peak at t = 1. With period 0.3, t = 0.85 gives about
// -0.35, a swing behind the start.
float EaseElasticIn::ease(float t) const {
    const double s = period_ / 4.0;
    const double u = t - 1.0;
    return static_cast<float>(-std::exp2(10.0 * u) * std::sin((u - s) * kTwoPi / period_));
}

RefPtr<EaseElasticOut> EaseElasticOut::create(RefPtr<ActionInterval> inner, float period) {
    if (!inner) return nullptr;
    return RefPtr<EaseElasticOut>(new EaseElasticOut(std::move(inner), usablePeriod(period)));
}

RefPtr<Action> EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

RefPtr<Action> EaseElasticOut::reverse() const { return EaseElasticIn::create(inner_->reverse(), period_); }

// With period 0.3, t = 0.15 gives about 1.35, well past the end, before the decay settles it.
float EaseElasticOut::ease(float t) const {
    const double s = period_ / 4.0;
    return static_cast<float>(std::exp2(-10.0 * t) * std::sin((t - s) * kTwoPi / period_) + 1.0);
}

}  // namespace eng
