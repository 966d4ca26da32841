// Turns the target by an angle (degrees, clockwise). Turns made meanwhile by
// others are kept, as with MoveBy.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

private:
    float delta_;
    float start_ = 0.f;
    float previous_ = 0.f;
    float drift_ = 0.f;
};

}  // namespace eng
