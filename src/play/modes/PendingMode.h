// The save and hit modes until their rules are built: no set-up and no goal
// count of their own, so their progress stays where it is. Any other mode
// number plays by these rules too.
#pragma once

#include "src/play/modes/ModeRules.h"

class PendingMode : public ModeRules {
public:
    explicit PendingMode(ModeHost& host) : ModeRules(host) {}

    void setUp() override {}
    int countGoal() const override;
};
