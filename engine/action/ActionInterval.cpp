/*
 * Turns frame times into a fraction from 0 to 1 and hands it to update(), both on normal steps and
 * on a mid-way restart.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace eng {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_)
        firstTick_ = false;
    else
        elapsed_ += dt;
    update(progress());
}

bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ + kTimeTolerance >= getDuration(); }

void ActionInterval::restartAt(Node* target, double elapsed) {
    startWithTarget(target);
    firstTick_ = false;
    elapsed_ = std::max(0.0, elapsed);
    update(progress());
}

float ActionInterval::progress() const {
    // Tested before the division, so a zero duration gives 1 here and is never divided by.
    if (elapsed_ + kTimeTolerance >= getDuration()) return 1.f;
    return static_cast<float>(std::max(0.0, elapsed_ / getDuration()));
}

}  // namespace eng
