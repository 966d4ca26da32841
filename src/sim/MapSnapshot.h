// Plugs the level map into the harness: the snapshot's "map" section with
// the lives box as the map shows it.
#pragma once

namespace sim {

struct HarnessHooks;

void registerMapSnapshot(HarnessHooks& hooks);

}  // namespace sim
