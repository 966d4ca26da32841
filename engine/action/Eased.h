// One easing class for every curve. A curve is a small value type: called
// with 0 < t < 1 it gives the eased time, and reversed() gives the curve
// that plays it backwards (a slow start becomes a slow end). The named
// easings (EaseSineIn, EaseElasticOut, EaseIn, ...) are Eased<their curve>.
#pragma once

#include <concepts>
#include <utility>

#include "engine/action/ActionEase.h"

namespace eng {

template <class Curve>
class Eased final : public ActionEase {
public:
    // Null when `inner` is null; `curveArgs` make the curve (a rate, a period).
    template <class... CurveArgs>
    requires std::constructible_from<Curve, CurveArgs...>
    static RefPtr<Eased> create(RefPtr<ActionInterval> inner, CurveArgs... curveArgs) {
        return withCurve(std::move(inner), Curve(curveArgs...));
    }
    static RefPtr<Eased> withCurve(RefPtr<ActionInterval> inner, Curve curve) {
        if (!inner) return nullptr;
        return RefPtr<Eased>(new Eased(std::move(inner), curve));
    }

    RefPtr<Action> clone() const override { return withCurve(inner_->clone(), curve_); }
    RefPtr<Action> reverse() const override {
        using Backwards = decltype(curve_.reversed());
        return Eased<Backwards>::withCurve(inner_->reverse(), curve_.reversed());
    }

private:
    Eased(RefPtr<ActionInterval> inner, Curve curve) : ActionEase(std::move(inner)), curve_(curve) {}
    float ease(float t) const override { return curve_(t); }

    Curve curve_;
};

}  // namespace eng
