// How the built-in player picks a shot. The expert and the casual player
// differ only here: both touch the screen the same way (AutoPlayer).
#pragma once

#include <optional>

#include "src/sim/player/ShotPlanner.h"

class GameScene;

namespace sim {

struct ShotChoice {
    std::optional<ShotPlan> shot;  // none: nothing lands, so the player fires straight up
    bool swap = false;             // swap the next bubble in before this shot
};

class ShotChooser {
public:
    virtual ~ShotChooser() = default;
    // The shot for the board as it stands; `canSwap` when the next bubble may
    // be swapped in first.
    virtual ShotChoice choose(const GameScene& play, bool canSwap) = 0;
};

}  // namespace sim
