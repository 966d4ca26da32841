// A timed change of a node. The manager starts an action on its target,
// steps it once per frame and stops it when it is done.
#pragma once

#include "engine/core/RefPtr.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, unstarted copy.
    virtual RefPtr<Action> clone() const = 0;
    // The same change played backwards; null where that has no meaning.
    virtual RefPtr<Action> reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    virtual void stop() { target_ = nullptr; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Shows the state at fraction t of the action (0 = start, 1 = end).
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;

    // The node being changed (null once stopped) and the one it was run on.
    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace eng
