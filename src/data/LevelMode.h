// The level modes. Level files and the level headers use the same numbers,
// so the values are fixed; a level's mode is kept as a plain int and
// compared with these names.
#pragma once

namespace LevelMode {

enum Kind : int {
    Classic = 0,  // clear the top row
    Save = 1,     // free the caged animals
    Wheel = 2,    // empty the wheel around its hub
    Hit = 3,      // defeat the bosses
};

}  // namespace LevelMode
