/*
 * Each update measures how far the node has strayed from the position last written here and
 * carries that drift forward.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return RefPtr<MoveBy>(new MoveBy(duration, delta));
}

RefPtr<Action> MoveBy::clone() const { return create(getDuration(), delta_); }

RefPtr<Action> MoveBy::reverse() const { return create(getDuration(), -delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    drift_ = {};
}

void MoveBy::update(float t) {
    // If previous_ has x 10 and the node is found at 13, drift_ grows by 3 for good.
    drift_ += target_->getPosition() - previous_;
    Vec2 p = start_ + delta_ * t + drift_;
    target_->setPosition(p);
    previous_ = p;
}

}  // namespace eng
