// Runs actions one after another. Time is split by the children's
// durations; an instant child fires when its start time is reached, and
// every child whose time has passed finishes within the same step, so a
// trailing run of instant children fires on the step the one before ends.
#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    // Null entries are left out.
    static RefPtr<Sequence> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    template <class... A>
    static RefPtr<Sequence> create(const RefPtr<A>&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{RefPtr<FiniteTimeAction>(actions)...});
    }

    RefPtr<Action> clone() const override;
    // Null when a child cannot be reversed.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, std::vector<double> starts, float duration);

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;  // start time of each child, seconds
    size_t current_ = 0;          // the child running or next to start
    bool currentStarted_ = false;
};

}  // namespace eng
