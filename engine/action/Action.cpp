/*
 * Records the target twice because stop() clears only target_.
 */
#include "engine/action/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

}  // namespace eng
