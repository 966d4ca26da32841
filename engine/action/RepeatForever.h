// Runs an interval action again and again until it is stopped. Time left
// over when one run ends goes into the next, so no frame is lost.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class RepeatForever : public Action {
public:
    // Null when `action` is null.
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Shows fraction t of one run.
    void update(float t) override { inner_->update(t); }
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    explicit RepeatForever(RefPtr<ActionInterval> action) : inner_(std::move(action)) {}

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
