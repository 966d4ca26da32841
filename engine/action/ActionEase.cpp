/*
 * Forwards start, stop and update to the wrapped action but not step(), so the outer action alone
 * keeps time and the inner one just shows the eased fraction.
 */
#include "engine/action/ActionEase.h"

namespace eng {

ActionEase::ActionEase(RefPtr<ActionInterval> inner)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (t == 0.f || t == 1.f)
        inner_->update(t);
    else
        inner_->update(ease(t));
}

}  // namespace eng
