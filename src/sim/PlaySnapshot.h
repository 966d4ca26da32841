// The snapshot's "play" section: the play screen's level, flags, score,
// launcher, board placement and every board cell in board order. A null
// value (the key left out) when no play screen is running.
#pragma once

#include <rapidjson/document.h>

class GameScene;

namespace sim {

rapidjson::Value playSnapshot(const GameScene* play, rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
