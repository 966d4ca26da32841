/*
 * Hands back the shown progress, so checkGoal leaves it unchanged.
 */
#include "src/play/modes/PendingMode.h"

int PendingMode::countGoal() const { return host().goalProgress(); }
