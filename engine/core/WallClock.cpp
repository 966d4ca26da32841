#include "engine/core/WallClock.h"

#include <sys/time.h>

#include <cmath>
#include <limits>

namespace eng {

namespace {
bool gPinned = false;
int64_t gMicros = 0;  // pinned time in microseconds since the epoch

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();

// The pinned time moved on by `seconds`, held at the ends of the range
// instead of wrapping round.
int64_t movedOn(int64_t micros, double seconds) {
    const double step = seconds * 1e6;
    // Below 2^62 the step is exact in whole microseconds.
    constexpr double kSafe = 4611686018427387904.0;
    if (std::fabs(step) < kSafe) {
        int64_t sum = 0;
        if (!__builtin_add_overflow(micros, std::llround(step), &sum)) return sum;
        return step > 0 ? kMost : kLeast;
    }
    const long double target = static_cast<long double>(micros) + step;
    if (target >= static_cast<long double>(kMost)) return kMost;
    if (target <= static_cast<long double>(kLeast)) return kLeast;
    return static_cast<int64_t>(target);
}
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
    int64_t micros = 0;
    gMicros = __builtin_mul_overflow(epochSeconds, int64_t{1000000}, &micros)
                  ? (epochSeconds > 0 ? kMost : kLeast)
                  : micros;
}

bool WallClock::pinned() { return gPinned; }

void WallClock::advance(double seconds) {
    if (gPinned && std::isfinite(seconds)) gMicros = movedOn(gMicros, seconds);
}

void WallClock::unpin() { gPinned = false; }

}  // namespace eng
