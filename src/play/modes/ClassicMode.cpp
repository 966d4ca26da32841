/*
 * Counts from the roof's present state: 4 bubbles left in row 0 give 7, capped by the goal.
 */
#include "src/play/modes/ClassicMode.h"

#include <algorithm>

void ClassicMode::setUp() { host().placeRoofStars(); }

int ClassicMode::countGoal() const {
    return std::clamp(kRoofCells - host().bubblesInRow(0), 0, std::max(host().goalCount(), 0));
}
