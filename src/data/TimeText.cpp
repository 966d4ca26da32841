/*
 * Converts epoch seconds to decimal text and back, with parse() reading what format() writes.
 */
#include "src/data/TimeText.h"

#include <charconv>
#include <cstdio>

namespace TimeText {

std::string format(int64_t seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(seconds));
    return buf;
}

std::optional<int64_t> parse(const std::string& text) {
    if (text.empty()) return 0;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports no error for "12x" but stops at the x, so the end must be checked too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace TimeText
