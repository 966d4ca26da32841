/*
 * Fades from the opacity read at start to the fixed end_; a clone copies only the end, so it reads
 * its own start.
 */
#include "engine/action/FadeTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return RefPtr<FadeTo>(new FadeTo(duration, opacity));
}

RefPtr<Action> FadeTo::clone() const { return create(getDuration(), end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(mixChannel(start_, end_, t)); }

}  // namespace eng
