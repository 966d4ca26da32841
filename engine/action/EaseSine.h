// Sine easings: a quarter sine wave.
#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

// Starts slowly.
class EaseSineIn : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseSineIn> create(RefPtr<ActionInterval> inner);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    explicit EaseSineIn(RefPtr<ActionInterval> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Ends slowly.
class EaseSineOut : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseSineOut> create(RefPtr<ActionInterval> inner);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    explicit EaseSineOut(RefPtr<ActionInterval> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

// Starts and ends slowly.
class EaseSineInOut : public ActionEase {
public:
    // Null when `inner` is null.
    static RefPtr<EaseSineInOut> create(RefPtr<ActionInterval> inner);
    RefPtr<Action> clone() const override;
    RefPtr<Action> reverse() const override;

protected:
    explicit EaseSineInOut(RefPtr<ActionInterval> inner) : ActionEase(std::move(inner)) {}
    float ease(float t) const override;
};

}  // namespace eng
