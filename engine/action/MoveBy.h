// Moves the target by an offset. Moves made meanwhile by other actions or
// by code are kept: only this action's own share is applied each frame.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 drift_;  // moves made by others since the start
};

}  // namespace eng
