// Exponential easings. The curve 2^(10t) is scaled to pass through both end
// points, so there is no jump at either end.
#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

// Starts very slowly.
class EaseExponentialIn : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseExponentialIn> create(RefPtr<ActionInterval> inner);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    explicit EaseExponentialIn(RefPtr<ActionInterval> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Ends very slowly.
class EaseExponentialOut : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseExponentialOut> create(RefPtr<ActionInterval> inner);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    explicit EaseExponentialOut(RefPtr<ActionInterval> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

}  // namespace eng
