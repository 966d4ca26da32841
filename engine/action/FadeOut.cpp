/*
 * Reverses into a fade-in to 255, whatever the opacity was before this fade.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/FadeIn.h"

namespace eng {

RefPtr<FadeOut> FadeOut::create(float duration) { return RefPtr<FadeOut>(new FadeOut(duration)); }

RefPtr<Action> FadeOut::clone() const { return create(getDuration()); }

RefPtr<Action> FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace eng
