// Moves the target along a cubic Bézier curve whose points are offsets from
// where it starts. Moves made meanwhile by others are kept, as with MoveBy.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/Bezier.h"

namespace eng {

class BezierBy : public ActionInterval {
public:
    static RefPtr<BezierBy> create(float duration, const BezierConfig& config);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

private:
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 drift_;
};

}  // namespace eng
