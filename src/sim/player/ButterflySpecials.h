// What the player sees in the specials the butterfly made: a shot landing
// beside a bomb sets it off over the bomb's ring, beside lightning clears
// the lightning's row, beside an add-three brings three more shots.
#pragma once

#include <vector>

#include "src/play/board/CellKey.h"
#include "src/sim/player/BoardModel.h"

class GameScene;

namespace sim {

struct SpecialsTouched {
    int taken = 0;       // bubbles the specials take off the board, the specials too
    int roofTaken = 0;   // of those, in row 0
    int shotsAdded = 0;  // shots the add-threes bring
};

// The cells where a special the butterfly made still stands.
std::vector<CellKey> butterflySpecials(const GameScene& play);

// What a shot landing in `landing` sets off among `specials` on `board`.
SpecialsTouched specialsTouched(const BoardModel& board, CellKey landing,
                                const std::vector<CellKey>& specials);

}  // namespace sim
