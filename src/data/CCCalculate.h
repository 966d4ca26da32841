// Static helpers of play. For now only the level loader lives here.
#pragma once

#include "src/data/NormalObj.h"

struct CCCalculate {
    // The level record of `level` from the level file already read into
    // BubbleDataCenter's propsList (the pre-level dialog reads it). Also
    // sets the game state's board parity, colour count and mode.
    static NormalObj GetGameData(int level);
};
