// Changes the target's opacity to a value (0 = transparent, 255 = opaque).
#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    uint8_t end_;
    uint8_t start_ = 255;
};

}  // namespace eng
