// Changes the target's colour to the given one.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Color.h"

namespace eng {

// Keeps only the two ends of the blend, so each update depends on the fraction alone.
class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, Color3B color);
    static RefPtr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    TintTo(float duration, Color3B color) : ActionInterval(duration), end_(color) {}

private:
    Color3B end_;
    // Filled by startWithTarget, so it holds no meaningful colour until the action has been
    // started.
    Color3B start_;
};

}  // namespace eng
