/*
 * Builds exponential easings that mirror each other, so reversing swaps the curve as well as the
 * inner action. An inner action with no reverse makes create() return null.
 */
#include "engine/action/EaseExponential.h"

#include <cmath>

namespace eng {

RefPtr<EaseExponentialIn> EaseExponentialIn::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return RefPtr<EaseExponentialIn>(new EaseExponentialIn(std::move(inner)));
}

RefPtr<Action> EaseExponentialIn::clone() const { return create(inner_->clone()); }

RefPtr<Action> EaseExponentialIn::reverse() const { return EaseExponentialOut::create(inner_->reverse()); }

// 2^(10t) runs from 1 to 1024, so subtracting 1 and dividing by 1023 gives 0 to 1; t = 0.5 gives
// 31/1023, about 0.03.
float EaseExponentialIn::ease(float t) const {
    return static_cast<float>((std::exp2(10.0 * t) - 1.0) / 1023.0);
}

RefPtr<EaseExponentialOut> EaseExponentialOut::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return RefPtr<EaseExponentialOut>(new EaseExponentialOut(std::move(inner)));
}

RefPtr<Action> EaseExponentialOut::clone() const { return create(inner_->clone()); }

RefPtr<Action> EaseExponentialOut::reverse() const { return EaseExponentialIn::create(inner_->reverse()); }

float EaseExponentialOut::ease(float t) const {
    return static_cast<float>((1.0 - std::exp2(-10.0 * t)) * (1024.0 / 1023.0));
}

}  // namespace eng
