// Moves the target along a cubic Bézier curve to an end point; the control
// points are absolute. Moves made meanwhile by others are kept, so with no
// one else moving the node it ends exactly on the end point.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/Bezier.h"

namespace eng {

class BezierTo : public ActionInterval {
public:
    static RefPtr<BezierTo> create(float duration, const BezierConfig& config);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierTo(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

private:
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 drift_;
};

}  // namespace eng
