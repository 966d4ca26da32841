/*
 * Blends from the position captured at start to the end point, then adds the drift gathered from
 * outside moves.
 */
#include "engine/action/MoveTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 end) { return RefPtr<MoveTo>(new MoveTo(duration, end)); }

RefPtr<Action> MoveTo::clone() const { return create(getDuration(), end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    drift_ = {};
}

void MoveTo::update(float t) {
    // Must come before setPosition below, which would otherwise overwrite an outside move unseen.
    drift_ += target_->getPosition() - previous_;
    Vec2 p = mix(start_, end_, t) + drift_;
    target_->setPosition(p);
    previous_ = p;
}

}  // namespace eng
