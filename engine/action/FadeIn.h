// Fades the target in to full opacity.
#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace eng
