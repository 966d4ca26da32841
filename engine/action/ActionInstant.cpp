#include "engine/action/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Marked first: the effect may stop or restart this very action.
    done_ = true;
    update(1.f);
}

}  // namespace eng
