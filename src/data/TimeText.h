// Stored times: whole seconds since the epoch as decimal text. Absent or
// unparsable text reads as 0. 64-bit so that nothing wraps in 2038.
#pragma once

#include <cstdint>
#include <string>

namespace TimeText {
std::string format(int64_t seconds);
int64_t parse(const std::string& text);
}  // namespace TimeText
