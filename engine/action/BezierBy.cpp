/*
 * Adds the curve's offset to the start position, plus whatever others moved the node since the
 * last update.
 */
#include "engine/action/BezierBy.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<BezierBy> BezierBy::create(float duration, const BezierConfig& config) {
    return RefPtr<BezierBy>(new BezierBy(duration, config));
}

RefPtr<Action> BezierBy::clone() const { return create(getDuration(), config_); }

RefPtr<Action> BezierBy::reverse() const {
    // The same curve walked from its end back to its start.
    const Vec2 end = config_.endPosition;
    // Subtracting the end makes the old end the new origin: controls (2,5), (8,5) and end (10,0)
    // become (-2,5), (-8,5) and (-10,0).
    return create(getDuration(), {config_.controlPoint2 - end, config_.controlPoint1 - end, -end});
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    drift_ = {};
}

void BezierBy::update(float t) {
    drift_ += target_->getPosition() - previous_;
    Vec2 offset = cubicBezier({}, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
    Vec2 p = start_ + offset + drift_;
    target_->setPosition(p);
    previous_ = p;
}

}  // namespace eng
