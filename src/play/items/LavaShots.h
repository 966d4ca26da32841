// The lava booster's shots: every tenth launcher bubble, counted from the
// front, becomes a lava shot; behind a shot item the level introduces, the
// count starts one bubble later.
#pragma once

#include <cstddef>
#include <vector>

class Bubble;

// Which of `queueSize` launcher bubbles become lava shots, front first.
std::vector<size_t> lavaShotIndices(size_t queueSize, bool itemInFront);

// Turns a launcher bubble into a lava shot: the lava kind with its flowing
// lava over the bubble and the lava picture beneath.
void makeLavaShot(Bubble& b);
