// Plugs the play screen into the harness: --start-level (with --potion and
// --boosters), the "input_enabled", "shot_settled", "won" and "lost"
// conditions, --autoplay and the snapshot's "play"
// section.
#pragma once

namespace sim {

struct HarnessHooks;

void registerPlayHooks(HarnessHooks& hooks);

}  // namespace sim
