// What a shot does to the wheel after it has popped and dropped: the turn
// its strike gives, followed frame by frame as the game eases it, with every
// bubble the turn carries past the borders swept out and whatever then no
// longer hangs from the hub falling.
#pragma once

#include "engine/core/Geometry.h"
#include "src/play/board/BoardGrid.h"
#include "src/sim/player/BoardModel.h"

namespace sim {

// The wheel as it stands before the shot.
struct WheelView {
    BoardGrid grid{0.f, 1, true};
    eng::Vec2 hub;         // the board node's screen position
    float rotation = 0.f;  // the board node's, degrees
    float width = 0.f;
    float height = 0.f;
};

// The turn (degrees) of a shot moving along `velocity` that met the bubble
// in `hit` while at `contact` (screen).
float strikeTurn(const WheelView& wheel, eng::Vec2 velocity, eng::Vec2 contact, CellKey hit);

// Turns `board` by `turn` from the wheel's rotation: removes what the turn
// sweeps out and then what no longer hangs from an anchor; the cells removed.
int sweepTurn(BoardModel& board, const WheelView& wheel, float turn);

}  // namespace sim
