#include "src/play/modes/ModeRules.h"

#include "src/data/LevelMode.h"
#include "src/play/modes/ClassicMode.h"
#include "src/play/modes/PendingMode.h"
#include "src/play/modes/WheelMode.h"

std::unique_ptr<ModeRules> ModeRules::forMode(int mode, ModeHost& host) {
    switch (mode) {
        case LevelMode::Classic:
            return std::make_unique<ClassicMode>(host);
        case LevelMode::Wheel:
            return std::make_unique<WheelMode>(host, host.wheelHost());
        default:
            // The save and hit modes, and a number no mode has.
            return std::make_unique<PendingMode>(host);
    }
}

void ModeRules::checkGoal() {
    const int progress = countGoal();
    host_.showGoalProgress(progress);
    if (progress >= host_.goalCount()) host_.reachGoal();
}
