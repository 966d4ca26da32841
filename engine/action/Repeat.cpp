/*
 * Converts the overall fraction to seconds and plays the inner action lap by lap, with completed_
 * counting the finished laps.
 */
#include "engine/action/Repeat.h"

namespace eng {

Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(static_cast<float>(static_cast<double>(action->getDuration()) * times)),
      inner_(std::move(action)),
      times_(times),
      completed_(times) {}

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    if (!action) return nullptr;
    return RefPtr<Repeat>(new Repeat(std::move(action), times));
}

RefPtr<Action> Repeat::clone() const { return create(inner_->clone(), times_); }

RefPtr<Action> Repeat::reverse() const {
    RefPtr<FiniteTimeAction> r = inner_->reverse();
    return r ? create(std::move(r), times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // completed_ equals times_ before a start and after the last lap, so the inner action is
    // stopped only while a lap is open.
    if (completed_ < times_) inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double lap = inner_->getDuration();
    const double pos = static_cast<double>(t) * getDuration();
    // One step may cross several laps: with lap 2 and pos 5, two laps finish and the third gets
    // fraction 0.5. At t = 1 all remaining laps finish, even if rounding left pos short.
    while (completed_ < times_ && (t >= 1.f || pos + kTimeTolerance >= (completed_ + 1) * lap)) {
        inner_->update(1.f);
        inner_->stop();
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(static_cast<float>((pos - completed_ * lap) / lap));
}

}  // namespace eng
