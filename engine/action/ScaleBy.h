// Multiplies the target's scale by a factor over the duration. Scale changes
// made meanwhile by others are kept, as with MoveBy.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class ScaleBy : public ActionInterval {
public:
    static RefPtr<ScaleBy> create(float duration, float factor);
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    RefPtr<Action> clone() const override;
    // Null when a factor is 0 (nothing scales back from 0).
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleBy(float duration, float fx, float fy) : ActionInterval(duration), factorX_(fx), factorY_(fy) {}

private:
    float factorX_;
    float factorY_;
    float startX_ = 1.f, startY_ = 1.f;
    float deltaX_ = 0.f, deltaY_ = 0.f;
    float previousX_ = 1.f, previousY_ = 1.f;
    float driftX_ = 0.f, driftY_ = 0.f;
};

}  // namespace eng
