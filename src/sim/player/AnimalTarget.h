// What the player knows of a save level's goal: the trapped animals, each
// the cells of its block, so that a shot is worth the animals it frees. One
// loose cell frees its whole animal, and the animal's cells leaving the
// board may cut loose what hung from them, other animals too.
#pragma once

#include <vector>

#include "src/play/board/CellKey.h"
#include "src/sim/player/BoardModel.h"

class GameScene;

namespace sim {

class AnimalTarget {
public:
    // The animals still trapped on the play screen; none outside the save mode.
    static AnimalTarget of(const GameScene& play);

    // How many animals a shot frees that turns `before` into `after`.
    int freed(const BoardModel& before, BoardModel after) const;

    // How many of the cells holding an animal up (beside or above one of its
    // cells) a shot takes off: the way to a freeing that takes more shots.
    int loosened(const BoardModel& before, const BoardModel& after) const;

private:
    std::vector<char> holders(const BoardModel& board) const;

    std::vector<std::vector<CellKey>> animals_;
};

}  // namespace sim
