// An action that happens at once: its one step applies it and it is done.
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    ActionInstant() : FiniteTimeAction(0.f) {}

private:
    bool done_ = false;
};

}  // namespace eng
