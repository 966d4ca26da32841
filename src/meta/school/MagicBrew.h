// The brewing rules of the magic school, read from and written to the game
// state each time (never a copy), so every screen sees one brew: one potion
// at a time goes idle or finished -> brewing -> finished, by time or by
// coins. Times are whole wall-clock seconds.
#pragma once

#include <cstdint>

namespace school {

enum class BrewState { Idle = 0, Brewing = 1, Finished = 2 };

enum class Purchase {
    Bought,        // coins taken, potion made
    ShortOfCoins,  // nothing taken
    NotBrewing,    // nothing to finish (the time may just have finished it)
};

class MagicBrew {
public:
    static int ingredients(int index);
    static int held(int index);
    static BrewState state();
    // The potion brewing now, or -1.
    static int brewing();
    // The potion of the last or running brew (0..2), as stored.
    static int brewItem();

    // Enough ingredients and nothing brewing.
    static bool canStart(int index);
    // Takes the ingredients and starts the brew at `now`; false (nothing
    // changed) when it cannot start.
    static bool start(int index, int64_t now);
    // Finishes the running brew when its time is up at `now`; true when it did.
    static bool finishByTime(int64_t now);
    // Seconds left of the running brew at `now` (negative once overdue), 0 when none runs.
    static int64_t remaining(int64_t now);
    // Percent of the running brew done at `now`, 0..100.
    static float progress(int64_t now);
    // Buys the end of the running brew at `now`. A brew whose time is up
    // finishes by time first, so it is never paid for.
    static Purchase finishNow(int64_t now);
};

}  // namespace school
