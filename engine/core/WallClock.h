// The one wall clock of the process. Real time by default; the harness can
// pin it to an epoch and let it advance with simulated time.
#pragma once

#include <cstdint>

namespace eng {

struct TimeOfDay {
    int64_t seconds = 0;
    int64_t microseconds = 0;
};

class WallClock {
public:
    // Seconds since the epoch (64-bit: no 2038 wrap).
    static int64_t now();
    static TimeOfDay timeOfDay();

    // Pins the clock at `epochSeconds`; from then on only advance() moves it.
    // A pinned clock stops at the ends of its range (about ±292 000 years)
    // rather than wrapping round.
    static void pin(int64_t epochSeconds);
    static bool pinned();
    // Moves a pinned clock on by `seconds` (no effect on the real clock).
    static void advance(double seconds);
    // Back to the real clock.
    static void unpin();
};

}  // namespace eng
