/*
 * Turns a time into decimal text and back; strtoll stops at the first non-digit, so "12x" reads as
 * 12.
 */
#include "src/data/TimeText.h"

#include <cstdio>
#include <cstdlib>

namespace TimeText {

std::string format(int64_t seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(seconds));
    return buf;
}

int64_t parse(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace TimeText
