/*
 * Detaches the target from its parent on update, whatever the fraction, with no state to clone.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<RemoveSelf> RemoveSelf::create() { return RefPtr<RemoveSelf>(new RemoveSelf()); }

RefPtr<Action> RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(float) { target_->removeFromParent(true); }

}  // namespace eng
