// Stored times: whole seconds since the epoch as decimal text. 64-bit so
// that nothing wraps in 2038.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace TimeText {
std::string format(int64_t seconds);
// The time the text holds; empty text (never stored) is 0, and anything but
// a whole decimal number that fits 64 bits is nullopt.
std::optional<int64_t> parse(const std::string& text);
}  // namespace TimeText
