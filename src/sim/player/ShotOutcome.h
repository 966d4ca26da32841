// What one shot landing in a cell would do to the board: the group that
// pops, the bubbles cut off from the anchors, and how the board is left.
#pragma once

#include <vector>

#include "src/play/board/CellKey.h"
#include "src/sim/player/BoardModel.h"

namespace sim {

struct ShotOutcome {
    int popped = 0;
    int dropped = 0;
    int roofCleared = 0;     // row 0 cells taken off the board (the classic goal)
    int sameAround = 0;      // neighbours of the shot's colour, when it stays
    int roofInGroup = 0;     // row 0 cells in the group it stays in: a match there moves the goal
    bool stays = true;       // the shot is still on the board afterwards
    int lowestRow = 0;       // after the shot
    int droppedValue = 0;    // the pots' worth of what falls, roughly
    int addedShots = 0;      // shots an add-three bubble brings
    bool swallowed = false;  // a black hole takes the shot
};

// The outcome of a bubble of `kind` landing in `cell` of `board`; the board
// as the shot leaves it goes to `after` when given.
ShotOutcome simulateShot(const BoardModel& board, CellKey cell, int kind, BoardModel* after = nullptr);

// Which cells of `board` hang from an anchor (the ceiling, a boss, the hub).
std::vector<char> heldUp(const BoardModel& board);

// Removes every bubble that no longer hangs from an anchor; how many.
int dropUnheld(BoardModel& board);

}  // namespace sim
