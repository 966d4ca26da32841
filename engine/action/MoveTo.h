// Moves the target to a point. Like MoveBy it keeps moves made meanwhile by
// others, so with no one else moving the node it ends exactly on the point.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 end);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}

private:
    Vec2 end_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 drift_;
};

}  // namespace eng
