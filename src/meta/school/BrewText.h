// How a brew's time left reads on the school's clocks.
#pragma once

#include <cstdint>
#include <string>

namespace school {

// "hh:mm:ss" of `seconds`; an overdue brew (negative) reads 00:00:00.
std::string brewClock(int64_t seconds);

}  // namespace school
