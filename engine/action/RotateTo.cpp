#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
    return RefPtr<RotateTo>(new RotateTo(duration, degrees));
}

RefPtr<Action> RotateTo::clone() const { return create(getDuration(), goal_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are dropped from the start (it looks the same) so that
    // repeated turns do not wind the angle up without end.
    start_ = std::fmod(target->getRotation(), 360.f);
    float diff = std::fmod(std::fmod(goal_, 360.f) - start_, 360.f);
    if (diff > 180.f) diff -= 360.f;
    if (diff < -180.f) diff += 360.f;
    end_ = start_ + diff;
}

void RotateTo::update(float t) { target_->setRotation(mix(start_, end_, t)); }

}  // namespace eng
