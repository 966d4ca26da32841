/*
 * Turns the target's visible flag off on update, whatever the fraction, and reverses into a newly
 * created Show.
 */
#include "engine/action/Hide.h"

#include "engine/action/Show.h"
#include "engine/scene/Node.h"

namespace eng {

RefPtr<Hide> Hide::create() { return RefPtr<Hide>(new Hide()); }

RefPtr<Action> Hide::clone() const { return create(); }

RefPtr<Action> Hide::reverse() const { return Show::create(); }

void Hide::update(float) { target_->setVisible(false); }

}  // namespace eng
