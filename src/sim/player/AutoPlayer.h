// The built-in player of --autoplay. It plays as a person does, through
// touches: when the board is still it lets its chooser (the expert's or the
// casual player's) pick the shot, taps the swap button when that says so,
// touches down along the chosen direction and lifts a frame later; it
// refuses the continue offer, so a run always ends in a result dialog.
// Allowed to, it taps a shot item on the bar before a last shot (ItemUse).
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Geometry.h"
#include "src/sim/HarnessOptions.h"
#include "src/sim/player/ShotChooser.h"

class GameScene;

namespace sim {

class AutoPlayer {
public:
    // The expert.
    AutoPlayer();
    explicit AutoPlayer(std::unique_ptr<ShotChooser> chooser, bool items = false);

    // One frame's look at the game, before the frame runs; true once a won or
    // game-over dialog is open.
    bool frame();

    // What the player would do with the board as it stands: the shot, and
    // whether it swaps for the next bubble first.
    using Decision = ShotChoice;
    Decision decide(const GameScene& play);

private:
    bool readyToShoot(const GameScene& play) const;
    void act(GameScene& play);

    std::unique_ptr<ShotChooser> chooser_;
    bool items_ = false;  // may load a shot item
    bool touching_ = false;
    bool swapped_ = false;  // this shot's swap is done
    eng::Vec2 touch_;
};

// Makes the player of the running program (before it first plays); the
// casual player's randomness comes from `seed`.
// With `items` it may load a shot item to save a level (ItemUse).
void setUpAutoPlayer(PlayerProfile profile, std::optional<int64_t> seed, bool items = false);
// The running program's player, the expert unless set up otherwise.
bool autoPlayerFrame();

}  // namespace sim
