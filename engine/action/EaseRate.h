// Power easings: EaseIn follows t^rate (slow start for rate > 1), EaseOut
// follows t^(1/rate) (slow end for rate > 1).
#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

class EaseIn : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseIn> create(RefPtr<ActionInterval> inner, float rate);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float getRate() const { return rate_; }

protected:
    EaseIn(RefPtr<ActionInterval> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {}
    float ease(float t) const override;

private:
    float rate_;
};

class EaseOut : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseOut> create(RefPtr<ActionInterval> inner, float rate);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;
    float getRate() const { return rate_; }

protected:
    EaseOut(RefPtr<ActionInterval> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {}
    float ease(float t) const override;

private:
    float rate_;
};

}  // namespace eng
