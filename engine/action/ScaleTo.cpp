/*
 * Blends each axis from the scale captured at start to its end value. It writes absolute scales,
 * so changes made by others between updates are overwritten, unlike in ScaleBy.
 */
#include "engine/action/ScaleTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return RefPtr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}

RefPtr<Action> ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // Start 1 and end 3 give 2 at t = 0.5.
    target_->setScaleX(mix(startX_, endX_, t));
    target_->setScaleY(mix(startY_, endY_, t));
}

}  // namespace eng
