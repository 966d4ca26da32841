// The wheel mode: empty the wheel around its hub. Its goal is judged every
// frame instead of after each shot, and an empty wheel leaves nothing to
// drop.
#pragma once

#include "src/play/modes/ModeRules.h"

class WheelMode : public ModeRules {
public:
    explicit WheelMode(ModeHost& host) : ModeRules(host) {}

    void setUp() override;
    int countGoal() const override;
    void checkGoalEachFrame() override;
    void afterShot() override {}
    void goalCompleted() override {}
};
