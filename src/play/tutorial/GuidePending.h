// Whether a level opens with its guide, decided when the play screen is
// built: level 1 on the first play only, levels 4, 11 and 21 every time,
// levels 2, 5 and 8 until their shot item has been introduced.
#pragma once

namespace tutorial {

// Reads the stored flags; on level 1 it also marks the first play as done.
bool guidePendingAtStart(int level);

}  // namespace tutorial
