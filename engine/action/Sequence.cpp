/*
 * Plays its children in order along one timeline, with starts_ holding where each begins.
 * startWithTarget only rewinds the cursor; update starts a child when it is reached, so a child
 * that captures the node's state at its start sees what its predecessor left.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

namespace eng {

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, std::vector<double> starts, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), starts_(std::move(starts)) {}

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    std::erase_if(actions, [](const auto& a) { return !a; });
    std::vector<double> starts;
    starts.reserve(actions.size());
    double total = 0.0;
    for (const auto& a : actions) {
        // Durations of 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
        starts.push_back(total);
        total += a->getDuration();
    }
    return RefPtr<Sequence>(new Sequence(std::move(actions), std::move(starts), static_cast<float>(total)));
}

RefPtr<Action> Sequence::clone() const {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    copies.reserve(actions_.size());
    for (const auto& a : actions_) copies.emplace_back(a->clone());
    return create(std::move(copies));
}

RefPtr<Action> Sequence::reverse() const {
    std::vector<RefPtr<FiniteTimeAction>> reversed;
    reversed.reserve(actions_.size());
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        RefPtr<FiniteTimeAction> r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return create(std::move(reversed));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only a child that is started but unfinished needs stopping, since update has already stopped
    // the earlier ones.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double pos = static_cast<double>(t) * getDuration();
    // current_ only moves forward here, so a smaller t later does not replay finished children.
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_].get();
        if (!currentStarted_) {
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = starts_[current_];
        // At t = 1 everything left is finished, even if rounding left pos short. A zero-length
        // child passes once its start is reached, ahead of the division below.
        if (t >= 1.f || pos + kTimeTolerance >= start + a->getDuration()) {
            a->update(1.f);
            a->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        // A child entered exactly at its start may see a float sum just below it.
        a->update(static_cast<float>(std::max(0.0, (pos - start) / a->getDuration())));
        return;
    }
}

}  // namespace eng
