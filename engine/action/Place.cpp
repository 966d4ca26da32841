/*
 * Writes the stored position on update, whatever the fraction, and clones by passing that position
 * on.
 */
#include "engine/action/Place.h"

#include "engine/scene/Node.h"

namespace eng {

RefPtr<Place> Place::create(Vec2 position) { return RefPtr<Place>(new Place(position)); }

RefPtr<Action> Place::clone() const { return create(position_); }

void Place::update(float) { target_->setPosition(position_); }

}  // namespace eng
