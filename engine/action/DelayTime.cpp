/*
 * Lets time pass through the inherited stepping; waiting is symmetric, so reverse() equals
 * clone().
 */
#include "engine/action/DelayTime.h"

namespace eng {

RefPtr<DelayTime> DelayTime::create(float duration) { return RefPtr<DelayTime>(new DelayTime(duration)); }

RefPtr<Action> DelayTime::clone() const { return create(getDuration()); }

RefPtr<Action> DelayTime::reverse() const { return create(getDuration()); }

}  // namespace eng
