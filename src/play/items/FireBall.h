// The Fire ball's burning flight. It never lands: each frame the board
// bubble it reaches burns, sets off what its kind sets off, and leaves with
// this shot's erased cells; the ceiling row ends the flight. The candidates
// are taken from the board every frame, so a bubble that has burned,
// popped or been cut loose since does not act again.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "src/play/board/BubbleMap.h"

class Bubble;
class ItemLoader;
class ItemsHost;

class FireBall {
public:
    // What the ball may meet this frame: board bubbles in the rows on
    // screen that can still act, in board order.
    static std::vector<Bubble*> candidates(const BubbleMap& map, int lowestRow);
    // The last candidate within `reach` of `at` (board coordinates), or null.
    static Bubble* reached(const std::vector<Bubble*>& candidates, eng::Vec2 at, float reach);
    // One frame of the ball at `at` (board coordinates): the bubble it
    // reaches answers; the loader keeps the shot's boss strike. False when
    // nothing is in reach.
    static bool burn(ItemsHost& host, ItemLoader& loader, Bubble& ball, const BubbleMap& map, eng::Vec2 at,
                     float reach, int lowestRow);

private:
    // Burns b: a living bubble of row 0 sends its goal token, then it dies and is erased.
    static void burnAway(ItemsHost& host, Bubble& b);
};
