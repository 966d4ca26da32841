#include "engine/action/EaseRate.h"

#include <cmath>

namespace eng {

namespace {
// A rate of 0 or below has no sensible curve; it runs linear instead.
float usableRate(float rate) { return rate > 0.f ? rate : 1.f; }
}  // namespace

RefPtr<EaseIn> EaseIn::create(RefPtr<ActionInterval> inner, float rate) {
    if (!inner) return nullptr;
    return RefPtr<EaseIn>(new EaseIn(std::move(inner), usableRate(rate)));
}

RefPtr<Action> EaseIn::clone() const { return create(inner_->clone(), rate_); }

// Played backwards, a slow start becomes a slow end.
RefPtr<Action> EaseIn::reverse() const { return EaseOut::create(inner_->reverse(), rate_); }

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

RefPtr<EaseOut> EaseOut::create(RefPtr<ActionInterval> inner, float rate) {
    if (!inner) return nullptr;
    return RefPtr<EaseOut>(new EaseOut(std::move(inner), usableRate(rate)));
}

RefPtr<Action> EaseOut::clone() const { return create(inner_->clone(), rate_); }

RefPtr<Action> EaseOut::reverse() const { return EaseIn::create(inner_->reverse(), rate_); }

float EaseOut::ease(float t) const { return std::pow(t, 1.f / rate_); }

}  // namespace eng
