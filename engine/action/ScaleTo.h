// Scales the target to the given x and y scale.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}

private:
    float endX_;
    float endY_;
    float startX_ = 1.f;
    float startY_ = 1.f;
};

}  // namespace eng
