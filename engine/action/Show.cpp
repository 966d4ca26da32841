/*
 * Turns the target's visible flag on during update, whatever the fraction, and reverses into a
 * newly created Hide.
 */
#include "engine/action/Show.h"

#include "engine/action/Hide.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<Show> Show::create() { return RefPtr<Show>(new Show()); }

RefPtr<Action> Show::clone() const { return create(); }

RefPtr<Action> Show::reverse() const { return Hide::create(); }

void Show::update(float) { target_->setVisible(true); }

}  // namespace eng
