// Makes the target visible.
#pragma once

#include "engine/action/ActionInstant.h"

namespace eng {

// Has no fields of its own, so cloning it just means creating another instance.
class Show : public ActionInstant {
public:
    static RefPtr<Show> create();
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    void update(float t) override;

protected:
    Show() = default;
};

}  // namespace eng
