// The map snapshot's reward and gate keys: "daily" (day, state, claim
// flags), "online" (index, seconds left, whether the map's button shows)
// and "gates" (per gate: level, open, and when a closed gate opens by itself).
#pragma once

#include "src/sim/SnapshotRegistry.h"

class SelectLevel;

namespace sim {

void addRewardKeys(const SelectLevel& map, rapidjson::Value& section, SnapshotRegistry::Allocator& alloc);

}  // namespace sim
