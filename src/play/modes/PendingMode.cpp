#include "src/play/modes/PendingMode.h"

// PENDING(save mode): the goal count minus the animals still on the board.
// PENDING(hit mode): the goal count minus the bosses still on the board.
int PendingMode::countGoal() const { return host().goalProgress(); }
