/*
 * Passes each step to the inner interval and starts it over whenever it is done, so this action
 * never ends by itself.
 */
#include "engine/action/RepeatForever.h"

namespace eng {

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action) {
    if (!action) return nullptr;
    return RefPtr<RepeatForever>(new RepeatForever(std::move(action)));
}

RefPtr<Action> RepeatForever::clone() const { return create(inner_->clone()); }

RefPtr<Action> RepeatForever::reverse() const {
    RefPtr<ActionInterval> r = inner_->reverse();
    return r ? create(std::move(r)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Handled apart from the loop below, where subtracting a duration near zero would leave the
    // elapsed time almost unchanged.
    if (inner_->getDuration() <= ActionInterval::kTimeTolerance) {
        // A run that takes no time runs once per frame.
        if (inner_->isDone()) inner_->startWithTarget(target_);
        return;
    }
    while (inner_->isDone()) {
        inner_->stop();
        // With a 1 s run and 1.25 s elapsed, the new run is handed 0.25 s.
        inner_->restartAt(target_, inner_->getElapsed() - inner_->getDuration());
    }
}

}  // namespace eng
