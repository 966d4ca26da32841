// An action that spreads its change over its duration. The first step after
// it starts counts no time (the target shows the start state that frame);
// each later step adds dt; it is done once the elapsed time reaches the
// duration, and that last step shows t = 1 exactly.
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    // A duration is reached when the elapsed time is this close to it: float
    // frame times do not sum exactly to durations such as 0.3 s, and an
    // action must still end on the frame its duration names.
    static constexpr double kTimeTolerance = 1e-5;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }
    // Starts again on `target` as if `elapsed` seconds had already passed
    // since its first step, and shows that state; carries time between laps.
    void restartAt(Node* target, double elapsed);

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    float progress() const;

    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

}  // namespace eng
