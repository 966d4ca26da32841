/*
 * Evaluates the curve from the position read at start, so a clone may begin anywhere.
 */
#include "engine/action/BezierTo.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<BezierTo> BezierTo::create(float duration, const BezierConfig& config) {
    return RefPtr<BezierTo>(new BezierTo(duration, config));
}

RefPtr<Action> BezierTo::clone() const { return create(getDuration(), config_); }

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    drift_ = {};
}

void BezierTo::update(float t) {
    // Whatever separates the node from the position last written is someone else's move; a nudge
    // of (3,0) shifts the rest of the path, end included.
    drift_ += target_->getPosition() - previous_;
    Vec2 p =
        cubicBezier(start_, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t) + drift_;
    target_->setPosition(p);
    previous_ = p;
}

}  // namespace eng
