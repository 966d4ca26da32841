// What the player knows of a hit level's goal: the boss the fairy sits on,
// its cells and colour, so that a shot landing beside it with that colour
// (or a Rainbow or Fire ball) counts as a goal unit.
#pragma once

#include <vector>

#include "src/play/board/CellKey.h"
#include "src/sim/player/BoardModel.h"

class GameScene;

namespace sim {

class BossTarget {
public:
    // The active boss of the play screen; none outside the hit mode or
    // while the fairy is on its way.
    static BossTarget of(const GameScene& play);

    // 1 when a shot of `kind` coming to rest in `cell` defeats the active
    // boss: the first boss cell around it is the active boss's, and the
    // shot's colour is the boss's; else 0.
    int defeats(const BoardModel& board, CellKey cell, int kind) const;

private:
    std::vector<CellKey> cells_;
    int colour_ = -1;
};

}  // namespace sim
