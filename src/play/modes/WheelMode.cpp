#include "src/play/modes/WheelMode.h"

// PENDING(wheel mode): the elf on the hub.
void WheelMode::setUp() {}

// PENDING(wheel mode): one unit, with the elf's flight, once the wheel holds
// less than two cells; until then the progress stays where it is.
int WheelMode::countGoal() const { return host().goalProgress(); }

// PENDING(wheel mode): the goal is reached when the wheel holds at most its
// hub and no bubbles are on their way to the launcher.
void WheelMode::checkGoalEachFrame() {}
