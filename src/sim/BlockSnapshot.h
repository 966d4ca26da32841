// The play snapshot's keys of the hit and save modes: "bosses" (each boss's
// cells, colour and whether the fairy sits on it) with "fairy" (where it is,
// whether it flies), and "animals" (each trapped animal's size, cells and
// cage position). Other modes add nothing.
#pragma once

#include <rapidjson/document.h>

class GameScene;

namespace sim {

void addBlockKeys(const GameScene& play, rapidjson::Value& out, rapidjson::Document::AllocatorType& alloc);

}  // namespace sim
