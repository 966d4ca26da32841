// The special bubbles' part of the snapshot's "play" section, and the
// "effects_idle" condition.
#pragma once

#include <rapidjson/document.h>

class GameScene;

namespace sim {

struct HarnessHooks;

// Adds "effects_running", "darkening" and "lava" to `play`, and to each cell
// of its "board" (in board order) "zombie" and "three_eye".
void addSpecialsKeys(const GameScene& scene, rapidjson::Value& play,
                     rapidjson::Document::AllocatorType& alloc);

// "effects_idle": no row clearance or black hole effect is running.
void registerSpecialsConditions(HarnessHooks& hooks);

}  // namespace sim
