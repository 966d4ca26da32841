// Runs an action a number of times in a row. Time left over when one run
// ends goes into the next, so no frame is lost between runs.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    // Null when `action` is null.
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
};

}  // namespace eng
