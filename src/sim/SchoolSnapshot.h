// The magic school's brew for the harness: the "school" value inside the
// snapshot's "map" section.
#pragma once

#include <rapidjson/document.h>

namespace sim {

// {"item": 0..2, "state": 0 idle | 1 brewing | 2 finished, "seconds_left": s
// (0 unless brewing), "ingredients": [red, yellow, blue], "potions": [red, yellow, blue]}.
rapidjson::Value schoolSnapshot(rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
