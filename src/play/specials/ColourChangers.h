// Colour-changing bubbles step once per shot to another colour on the
// board, but only while they are on screen.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"

class Bubble;

namespace ColourChangers {

// Every colour-changing bubble of `visible` steps among `present`.
void step(const std::vector<eng::RefPtr<Bubble>>& visible, const std::vector<int>& present);

}  // namespace ColourChangers
