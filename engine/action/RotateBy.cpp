/*
 * Adds a growing share of delta_ to the angle captured at start, plus any rotation others applied
 * between updates.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
    return RefPtr<RotateBy>(new RotateBy(duration, degrees));
}

RefPtr<Action> RotateBy::clone() const { return create(getDuration(), delta_); }

RefPtr<Action> RotateBy::reverse() const { return create(getDuration(), -delta_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getRotation();
    drift_ = 0.f;
}

void RotateBy::update(float t) {
    drift_ += target_->getRotation() - previous_;
    // Start 10, delta 90, t = 0.5 and a drift of 5 give 60.
    previous_ = start_ + delta_ * t + drift_;
    target_->setRotation(previous_);
}

}  // namespace eng
