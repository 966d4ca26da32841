/*
 * Turns the factors into fixed additive deltas at start, then applies a growing share of them on
 * each axis, with outside scale changes kept as drift.
 */
#include "engine/action/ScaleBy.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<ScaleBy> ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

RefPtr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return RefPtr<ScaleBy>(new ScaleBy(duration, factorX, factorY));
}

RefPtr<Action> ScaleBy::clone() const { return create(getDuration(), factorX_, factorY_); }

RefPtr<Action> ScaleBy::reverse() const {
    // Keeps the reciprocals below from dividing by zero; a factor of 4 reverses to 0.25.
    if (factorX_ == 0.f || factorY_ == 0.f) return nullptr;
    return create(getDuration(), 1.f / factorX_, 1.f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = previousX_ = target->getScaleX();
    startY_ = previousY_ = target->getScaleY();
    // A start of 2 with factor 3 gives a delta of 4, so t = 1 lands on 6 without drift.
    deltaX_ = startX_ * factorX_ - startX_;
    deltaY_ = startY_ * factorY_ - startY_;
    driftX_ = driftY_ = 0.f;
}

void ScaleBy::update(float t) {
    driftX_ += target_->getScaleX() - previousX_;
    driftY_ += target_->getScaleY() - previousY_;
    previousX_ = startX_ + deltaX_ * t + driftX_;
    previousY_ = startY_ + deltaY_ * t + driftY_;
    target_->setScaleX(previousX_);
    target_->setScaleY(previousY_);
}

}  // namespace eng
