/*
 * Keeps one entry per target in a map that owns it, and a list of entry pointers that fixes the
 * stepping order. Adding appends to an entry and starts the action; removing empties a slot and
 * lowers the live count. update() walks both lists by index, and compact() drops empty slots and
 * idle entries only once the walk is over, so removals made by callbacks shift nothing under it.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace eng {

struct ActionManager::Impl {
    struct Entry {
        Node* target;
        bool paused;
        // A removed action leaves an empty slot while a step is running, so
        // indices of the list being walked stay valid.
        std::vector<RefPtr<Action>> actions;
        // Number of non-empty slots in `actions`; at 0 the entry is dropped by the next
        // compaction.
        size_t live = 0;
    };

    // Entries live on the heap, so the pointers in `order` survive a rehash of the map.
    std::unordered_map<const Node*, std::unique_ptr<Entry>> byTarget;
    std::vector<Entry*> order;  // targets in the order they got their first action
    bool updating = false;
    bool hasHoles = false;

    Entry* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second.get();
    }

    bool isRunning(const Action* action) const;

    void clearSlot(Entry& e, size_t i) {
        e.actions[i].reset();
        --e.live;
        hasHoles = true;
    }

    void clearAll(Entry& e) {
        for (auto& a : e.actions) a.reset();
        e.live = 0;
        hasHoles = true;
    }

    // Drops empty slots and targets with no actions left; deferred while a
    // step runs.
    void compact() {
        // During an update this leaves hasHoles set, and the call at the end of update() does the
        // work.
        if (updating || !hasHoles) return;
        hasHoles = false;
        std::erase_if(order, [this](Entry* e) {
            if (e->live > 0) {
                std::erase_if(e->actions, [](const RefPtr<Action>& a) { return !a; });
                return false;
            }
            // Frees the entry, its pause flag included; the matching pointer leaves `order` when
            // this returns true.
            byTarget.erase(e->target);
            return true;
        });
    }

    // Example: with slots A, B, C, if B removes A while stepping, slot 0 empties and live drops
    // from 3 to 2, yet C is still at index 2 and steps next. A callback that pauses the target
    // ends the loop after the current action.
    void stepTarget(Entry& e, float dt) {
        // Actions added to this target meanwhile step in the same frame.
        for (size_t i = 0; i < e.actions.size() && !e.paused; ++i) {
            if (!e.actions[i]) continue;
            // Held so that removing it from its own callback cannot free it.
            RefPtr<Action> action = e.actions[i];
            action->step(dt);
            // The step may have removed this action already; without the slot comparison, live
            // would be lowered twice for it.
            if (e.actions[i] == action && action->isDone()) {
                action->stop();
                clearSlot(e, i);
            }
        }
    }
};

ActionManager::ActionManager() : impl_(new Impl) {}

ActionManager::~ActionManager() { delete impl_; }

// An action that was never started, or was stopped, has a null target, and addAction() makes no
// entry for null, so it counts as not running.
bool ActionManager::Impl::isRunning(const Action* action) const {
    const Entry* e = find(action->getTarget());
    return e && std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end();
}

// `paused` matters only when this call creates the entry; an existing entry keeps its own flag.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action keeps one target's state; running it twice would garble it.
    if (!action || !target || impl_->isRunning(action)) return;
    Impl::Entry* e = impl_->find(target);
    if (!e) {
        auto fresh = std::make_unique<Impl::Entry>(Impl::Entry{target, paused, {}, 0});
        e = fresh.get();
        impl_->byTarget.emplace(target, std::move(fresh));
        impl_->order.push_back(e);
    }
    e->actions.emplace_back(action);
    ++e->live;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // Uses the original target because stop() leaves it set, while getTarget() would then be null.
    Impl::Entry* e = impl_->find(action->getOriginalTarget());
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    impl_->clearSlot(*e, static_cast<size_t>(it - e->actions.begin()));
    impl_->compact();
}

// Removes only the first match in the order added. Actions without a tag carry kInvalidTag, so
// passing that value matches them too.
void ActionManager::removeActionByTag(int tag, const Node* target) {
    Impl::Entry* e = impl_->find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            impl_->clearSlot(*e, i);
            break;
        }
    }
    impl_->compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Impl::Entry* e = impl_->find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i)
        if (e->actions[i] && e->actions[i]->getTag() == tag) impl_->clearSlot(*e, i);
    impl_->compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Impl::Entry* e = impl_->find(target);
    if (!e) return;
    impl_->clearAll(*e);
    impl_->compact();
}

void ActionManager::removeAllActions() {
    for (Impl::Entry* e : impl_->order) impl_->clearAll(*e);
    impl_->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Impl::Entry* e = impl_->find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions)
        if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Impl::Entry* e = impl_->find(target);
    return e ? e->live : 0;
}

// Does nothing for a target without an entry, so the pause is not remembered for actions added
// later.
void ActionManager::pauseTarget(const Node* target) {
    if (Impl::Entry* e = impl_->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Impl::Entry* e = impl_->find(target)) e->paused = false;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (Impl::Entry* e : impl_->order) {
        // Targets paused earlier are left out of the result, so handing it to resumeTargets() does
        // not wake them.
        if (e->paused || e->live == 0) continue;
        e->paused = true;
        paused.push_back(e->target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* t : targets) resumeTarget(t);
}

void ActionManager::update(float dt) {
    // Set for the whole walk, so compact() cannot free an entry or shift an index still in use.
    impl_->updating = true;
    // Targets that get their first action meanwhile step in the same frame.
    for (size_t i = 0; i < impl_->order.size(); ++i) {
        Impl::Entry* e = impl_->order[i];
        if (!e->paused && e->live > 0) impl_->stepTarget(*e, dt);
    }
    impl_->updating = false;
    impl_->compact();
}

}  // namespace eng
