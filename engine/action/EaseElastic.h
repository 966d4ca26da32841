// Elastic easings: the value springs past its end and settles, with the
// given period (seconds of the unit curve; 0.3 by default).
#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

// Winds up around the start before leaving it.
class EaseElasticIn : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseElasticIn> create(RefPtr<ActionInterval> inner, float period = 0.3f);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float getPeriod() const { return period_; }

protected:
    EaseElasticIn(RefPtr<ActionInterval> inner, float period)
        : ActionEase(std::move(inner)), period_(period) {}
    float ease(float t) const override;

private:
    float period_;
};

// Overshoots the end and settles on it.
class EaseElasticOut : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseElasticOut> create(RefPtr<ActionInterval> inner, float period = 0.3f);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float getPeriod() const { return period_; }

protected:
    EaseElasticOut(RefPtr<ActionInterval> inner, float period)
        : ActionEase(std::move(inner)), period_(period) {}
    float ease(float t) const override;

private:
    float period_;
};

}  // namespace eng
