// The level record the play screen builds its board from: the level's mode,
// shots, colours, goal and star scores, the offsets already taken off the
// cells, and the bubbles in file order. Built by CCCalculate::GetGameData.
#pragma once

#include <vector>

#include "src/data/BallObj.h"
#include "src/data/LevelMode.h"

struct NormalObj {
    std::vector<BallObj> balls;
    int mode = LevelMode::Classic;  // LevelMode
    int shotCount = 10;             // shots in the launcher
    int colorCount = 3;             // colours 0 .. colorCount - 1 are in play (1..5)
    int goalCount = 6;              // goal units needed to win
    int starScore1 = 1000;
    int starScore2 = 2000;
    int starScore3 = 3000;  // also the score that fills the star bar
    int colOffset = 0;      // column shift already subtracted from the balls
    int rowOffset = 0;      // row shift already subtracted from the balls

    bool operator==(const NormalObj&) const = default;
};
