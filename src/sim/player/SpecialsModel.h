// What the special bubbles do to a landing in the player's board model:
// lightning beside the shot clears its row, a bomb blows its ring (and the
// bombs in it theirs), an add-three bubble brings three shots, a lava shot
// takes a chain of three, and a shot landing beside a black hole is taken to
// have gone into it.
#pragma once

#include <vector>

#include "src/sim/player/BoardModel.h"

namespace sim {

struct SpecialsOutcome {
    std::vector<int> removed;  // cells the specials take off the board, each once (the shot too when it goes)
    int addedShots = 0;
    bool swallowed = false;
};

// The specials' answer to a bubble of `kind` that has just been placed at `at`;
// the board is left as it is.
SpecialsOutcome landSpecials(const BoardModel& board, int at, int kind);

}  // namespace sim
