// An action with a known length in seconds (instant actions last 0 s).
#pragma once

#include "engine/action/Action.h"

namespace eng {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0.f ? duration : 0.f) {}

private:
    float duration_;
};

}  // namespace eng
