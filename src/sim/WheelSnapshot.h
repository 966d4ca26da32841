// The snapshot's wheel keys, on wheel levels only: "wheel" (its rotation in
// degrees, whether it is turning, whether the wall check is armed) and
// "elf" (on the hub, flying to the goal icon, freed).
#pragma once

#include <rapidjson/document.h>

class GameScene;

namespace sim {

void addWheelSnapshot(const GameScene& play, rapidjson::Value& out,
                      rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
