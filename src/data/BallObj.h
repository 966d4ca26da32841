// One bubble of a level as the level file places it: kind code, overlay and
// cell. The play screen builds a Bubble from it.
#pragma once

#include "src/data/Overlay.h"

struct BallObj {
    int kind = 100;               // BubbleNum code; 100 is no bubble
    int overlay = Overlay::None;  // Overlay
    int col = 0;                  // grid column
    int row = 0;                  // grid row, 0 = top row
    int spare = 0;                // 0 from the loader; free for the play screen

    BallObj() = default;
    BallObj(int kind, int overlay, int col, int row, int spare)
        : kind(kind), overlay(overlay), col(col), row(row), spare(spare) {}

    bool operator==(const BallObj&) const = default;
};
