// Runs actions side by side; it lasts as long as its longest child, and
// each child finishes at its own end.
#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"

namespace eng {

class Spawn : public ActionInterval {
public:
    // Null entries are left out.
    static RefPtr<Spawn> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    template <class... A>
    static RefPtr<Spawn> create(const RefPtr<A>&... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{RefPtr<FiniteTimeAction>(actions)...});
    }

    RefPtr<Action> clone() const override;
    // Null when a child cannot be reversed.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration);

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> finished_;
};

}  // namespace eng
