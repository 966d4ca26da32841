/*
 * Reverses into a fade-out of equal length, which starts from the opacity found then.
 */
#include "engine/action/FadeIn.h"

#include "engine/action/FadeOut.h"

namespace eng {

RefPtr<FadeIn> FadeIn::create(float duration) { return RefPtr<FadeIn>(new FadeIn(duration)); }

RefPtr<Action> FadeIn::clone() const { return create(getDuration()); }

RefPtr<Action> FadeIn::reverse() const { return FadeOut::create(getDuration()); }

}  // namespace eng
