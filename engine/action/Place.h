// Puts the target at a point at once.
#pragma once

#include "engine/action/ActionInstant.h"
#include "engine/core/Geometry.h"

namespace eng {

class Place : public ActionInstant {
public:
    static RefPtr<Place> create(Vec2 position);
    RefPtr<Action> clone() const override;
    void update(float t) override;

protected:
    explicit Place(Vec2 position) : position_(position) {}

private:
    Vec2 position_;
};

}  // namespace eng
