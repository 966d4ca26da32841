/*
 * Picks the rule object for a level mode and holds the goal check the modes share. The caller owns
 * the returned object, which keeps a reference to the host, so the host must outlive it.
 */
#include "src/play/modes/ModeRules.h"

#include "src/data/LevelMode.h"
#include "src/play/modes/ClassicMode.h"
#include "src/play/modes/HitMode.h"
#include "src/play/modes/PendingMode.h"
#include "src/play/modes/SaveMode.h"
#include "src/play/modes/WheelMode.h"

std::unique_ptr<ModeRules> ModeRules::forMode(int mode, ModeHost& host) {
    switch (mode) {
        case LevelMode::Classic:
            return std::make_unique<ClassicMode>(host);
        case LevelMode::Save:
            return std::make_unique<SaveMode>(host);
        case LevelMode::Wheel:
            return std::make_unique<WheelMode>(host, host.wheelHost());
        case LevelMode::Hit:
            return std::make_unique<HitMode>(host);
        default:
            // A number no mode has.
            return std::make_unique<PendingMode>(host);
    }
}

// Calls reachGoal on each check that finds the goal met, not just the first.
void ModeRules::checkGoal() {
    const int progress = countGoal();
    host_.showGoalProgress(progress);
    if (progress >= host_.goalCount()) host_.reachGoal();
}
