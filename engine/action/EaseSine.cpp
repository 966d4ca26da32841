/*
 * Builds sine easings around an inner action. In and Out mirror each other and swap on reverse;
 * InOut is its own mirror image, so it reverses into itself.
 */
#include "engine/action/EaseSine.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.f;
}  // namespace

RefPtr<EaseSineIn> EaseSineIn::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return RefPtr<EaseSineIn>(new EaseSineIn(std::move(inner)));
}

RefPtr<Action> EaseSineIn::clone() const { return create(inner_->clone()); }

RefPtr<Action> EaseSineIn::reverse() const { return EaseSineOut::create(inner_->reverse()); }

// At t = 0.5 this gives about 0.29, where EaseSineOut gives about 0.71.
float EaseSineIn::ease(float t) const { return 1.f - std::cos(t * kHalfPi); }

RefPtr<EaseSineOut> EaseSineOut::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return RefPtr<EaseSineOut>(new EaseSineOut(std::move(inner)));
}

RefPtr<Action> EaseSineOut::clone() const { return create(inner_->clone()); }

RefPtr<Action> EaseSineOut::reverse() const { return EaseSineIn::create(inner_->reverse()); }

float EaseSineOut::ease(float t) const { return std::sin(t * kHalfPi); }

RefPtr<EaseSineInOut> EaseSineInOut::create(RefPtr<ActionInterval> inner) {
    if (!inner) return nullptr;
    return RefPtr<EaseSineInOut>(new EaseSineInOut(std::move(inner)));
}

RefPtr<Action> EaseSineInOut::clone() const { return create(inner_->clone()); }

RefPtr<Action> EaseSineInOut::reverse() const { return EaseSineInOut::create(inner_->reverse()); }

// Half a cosine wave scaled to 0..1: t = 0.25 gives about 0.15, 0.5 gives 0.5 and 0.75 gives about
// 0.85.
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(t * kPi) - 1.f); }

}  // namespace eng
