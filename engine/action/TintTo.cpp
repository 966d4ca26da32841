/*
 * Blends each colour channel separately from the colour captured at start, overwriting any colour
 * set by others between updates.
 */
#include "engine/action/TintTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<TintTo> TintTo::create(float duration, Color3B color) {
    return RefPtr<TintTo>(new TintTo(duration, color));
}

RefPtr<TintTo> TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

RefPtr<Action> TintTo::clone() const { return create(getDuration(), end_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    // Red going from 100 to 201 reaches 150.5 at t = 0.5, which is stored as 151.
    target_->setColor(
        {mixChannel(start_.r, end_.r, t), mixChannel(start_.g, end_.g, t), mixChannel(start_.b, end_.b, t)});
}

}  // namespace eng
