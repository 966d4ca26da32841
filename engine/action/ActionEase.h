// Runs an interval action along an easing curve instead of at a steady
// pace. Every curve maps 0 to 0 and 1 to 1 exactly, so an eased action
// starts and ends where the plain one does.
#pragma once

#include "engine/action/ActionInterval.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    explicit ActionEase(RefPtr<ActionInterval> inner);
    // The curve for 0 < t < 1; the end points are fixed by update().
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

}  // namespace eng
