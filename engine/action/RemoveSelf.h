// Removes the target from its parent, stopping its actions and callbacks.
// The node itself lives on until the end of the frame, so the rest of the
// step that removed it finishes safely.
#pragma once

#include "engine/action/ActionInstant.h"

namespace eng {

class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;

protected:
    RemoveSelf() = default;
};

}  // namespace eng
