// The classic mode: clear the top row. The goal counts the roof cells
// emptied, and a roof star marks each column of the row.
#pragma once

#include "src/play/modes/ModeRules.h"

class ClassicMode : public ModeRules {
public:
    static constexpr int kRoofCells = 11;

    explicit ClassicMode(ModeHost& host) : ModeRules(host) {}

    void setUp() override;
    // The roof cells emptied, at most the goal count.
    int countGoal() const override;
};
