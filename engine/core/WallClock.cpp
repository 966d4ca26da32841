/*
 * Serves time from the system clock, or from a microsecond counter once pin() has set it. now()
 * goes through timeOfDay(), so both follow the same switch.
 */
#include "engine/core/WallClock.h"

#include <sys/time.h>

#include <cmath>

namespace eng {

namespace {
bool gPinned = false;
int64_t gMicros = 0;  // pinned time in microseconds since the epoch
}  // namespace

TimeOfDay WallClock::timeOfDay() {
    if (gPinned) return {gMicros / 1000000, gMicros % 1000000};
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<int64_t>(tv.tv_sec), static_cast<int64_t>(tv.tv_usec)};
}

int64_t WallClock::now() { return timeOfDay().seconds; }

void WallClock::pin(int64_t epochSeconds) {
    gPinned = true;
    gMicros = epochSeconds * 1000000;
}

bool WallClock::pinned() { return gPinned; }

void WallClock::advance(double seconds) {
    // Steps are rounded to whole microseconds (0.0166667 s adds 16667); NaN and infinity are
    // ignored.
    if (gPinned && std::isfinite(seconds)) gMicros += static_cast<int64_t>(std::llround(seconds * 1e6));
}

void WallClock::unpin() { gPinned = false; }

}  // namespace eng
