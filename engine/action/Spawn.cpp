/*
 * Starts all its children together and gives each the same elapsed time as a fraction of its own
 * duration. finished_ runs parallel to actions_ and marks children already completed and stopped,
 * which update and stop then leave alone.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace eng {

// The flags begin at 1, so a stop() before any start touches no child.
Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), 1) {}

RefPtr<Spawn> Spawn::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    std::erase_if(actions, [](const auto& a) { return !a; });
    float longest = 0.f;
    for (const auto& a : actions) longest = std::max(longest, a->getDuration());
    return RefPtr<Spawn>(new Spawn(std::move(actions), longest));
}

RefPtr<Action> Spawn::clone() const {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    copies.reserve(actions_.size());
    for (const auto& a : actions_) copies.emplace_back(a->clone());
    return create(std::move(copies));
}

// Children are reversed one by one and again start together; shorter ones are not delayed to line
// up their ends.
RefPtr<Action> Spawn::reverse() const {
    std::vector<RefPtr<FiniteTimeAction>> reversed;
    reversed.reserve(actions_.size());
    for (const auto& a : actions_) {
        RefPtr<FiniteTimeAction> r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(std::move(r));
    }
    return create(std::move(reversed));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        finished_[i] = 0;
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    std::fill(finished_.begin(), finished_.end(), 1);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double pos = static_cast<double>(t) * getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        const double d = a->getDuration();
        // With children of 1 s and 4 s, t = 0.5 gives pos 2: the first finishes and the second
        // gets 0.5.
        if (t >= 1.f || pos + kTimeTolerance >= d) {
            // Set before calling the child, so a stop() made from inside those calls would skip
            // it.
            finished_[i] = 1;
            a->update(1.f);
            a->stop();
        } else {
            a->update(static_cast<float>(pos / d));
        }
    }
}

}  // namespace eng
