// Makes the target invisible.
#pragma once

#include "engine/action/ActionInstant.h"

namespace eng {

// Holds no state of its own, so a clone is simply another newly created instance.
class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void update(float t) override;

protected:
    Hide() = default;
};

}  // namespace eng
