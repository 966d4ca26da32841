// The play section's "boosters" key: what the start boosters and potions
// have done so far. Left out of levels started without any of them.
#pragma once

#include <rapidjson/document.h>

class GameScene;

namespace sim {

// Adds "boosters" to `play` when the level started with a booster or potion.
void addBoosterKeys(const GameScene& scene, rapidjson::Value& play,
                    rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
