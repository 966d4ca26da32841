// The shot items in the snapshot's "play" section: `items` (the stocks of
// rainbow, fire and magic), `loaded_item` (6, 7, 8 or null) and
// `introduced` (the three flags, same order).
#pragma once

#include <rapidjson/document.h>

class GameScene;

namespace sim {

void addItemsSnapshot(const GameScene& play, rapidjson::Value& out,
                      rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
