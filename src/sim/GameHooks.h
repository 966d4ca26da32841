// Plugs the game into the harness: the save store in --data-dir, typed
// --set values, the game application (title first), the data check, the
// store section of the snapshot and the dialog marker.
#pragma once

namespace sim {

struct HarnessHooks;

void registerGameHooks(HarnessHooks& hooks);

}  // namespace sim
