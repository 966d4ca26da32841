// A mode number no mode has: no set-up and no goal count of its own, so its
// progress stays where it is.
#pragma once

#include "src/play/modes/ModeRules.h"

class PendingMode : public ModeRules {
public:
    explicit PendingMode(ModeHost& host) : ModeRules(host) {}

    void setUp() override {}
    int countGoal() const override;
};
