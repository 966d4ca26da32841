// The script condition "goal_progress:N": the play screen's goal progress
// has reached N.
#pragma once

#include "src/sim/ConditionRegistry.h"

namespace sim {

void registerGoalCondition(ConditionRegistry& conditions);

}  // namespace sim
