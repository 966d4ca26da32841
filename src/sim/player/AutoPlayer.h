// The built-in player of --autoplay. It plays like a careful person: when
// the board is still it weighs every shot the launcher allows, swaps when
// the next bubble does clearly better, touches down along the chosen
// direction and lifts a frame later; it refuses the continue offer, so a run
// always ends in a result dialog. Its tie-breaks come from its own
// fixed-seed generator; it never draws from the game's.
#pragma once

#include <optional>
#include <random>

#include "engine/core/Geometry.h"
#include "src/sim/player/ShotPlanner.h"

class GameScene;

namespace sim {

class AutoPlayer {
public:
    // A swap is taken only when it scores this much more.
    static constexpr float kSwapMargin = 25.f;

    // One frame's look at the game, before the frame runs; true once a won or
    // game-over dialog is open.
    bool frame();

    // What the player would do with the board as it stands: the shot, and
    // whether it swaps for the next bubble first.
    struct Decision {
        std::optional<ShotPlan> shot;
        bool swap = false;
    };
    Decision decide(const GameScene& play);

private:
    bool readyToShoot(const GameScene& play) const;
    void act(GameScene& play);

    std::minstd_rand tieBreak_{7};
    bool touching_ = false;
    bool swapped_ = false;  // this shot's swap is done
    eng::Vec2 touch_;
};

// The player of the running program.
bool autoPlayerFrame();

}  // namespace sim
