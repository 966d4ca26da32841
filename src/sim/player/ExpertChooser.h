// The expert: it weighs every direction a quarter degree apart with a
// perfect prediction of the flight and takes the best, swapping when the next
// bubble does clearly better. Its tie-breaks come from its own fixed-seed
// generator; it never draws from the game's.
#pragma once

#include <random>

#include "src/sim/player/ShotChooser.h"

namespace sim {

class ExpertChooser : public ShotChooser {
public:
    // A swap is taken only when it scores this much more.
    static constexpr float kSwapMargin = 25.f;

    ShotChoice choose(const GameScene& play, bool canSwap) override;

private:
    std::minstd_rand tieBreak_{7};
};

}  // namespace sim
