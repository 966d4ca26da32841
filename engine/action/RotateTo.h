// Turns the target to an angle (degrees, clockwise) the shorter way round.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo(float duration, float degrees) : ActionInterval(duration), goal_(degrees) {}

private:
    float goal_;
    float start_ = 0.f;
    float end_ = 0.f;
};

}  // namespace eng
