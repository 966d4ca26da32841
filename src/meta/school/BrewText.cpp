/*
 * Formats a brew's remaining seconds as clock text; hours are not capped, so 360000 reads
 * 100:00:00.
 */
#include "src/meta/school/BrewText.h"

#include <cstdio>

namespace school {

std::string brewClock(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
                  int(seconds % 60));
    return text;
}

}  // namespace school
