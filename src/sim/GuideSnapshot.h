// The play screen's open guide for the harness: the snapshot's "guide"
// value inside "play" and the script condition "guide" (a guide is open;
// "guide:N" one of lead type N).
#pragma once

#include <rapidjson/document.h>

class GameScene;
class NewbieGuideLayer;

namespace sim {

struct HarnessHooks;

// The guide open on `play`, or null.
NewbieGuideLayer* openGuide(const GameScene* play);
// {"type": T, "hole": [x, y] or null, "radius": r}; null when no guide is open.
rapidjson::Value guideSnapshot(const GameScene* play, rapidjson::Document::AllocatorType& alloc);
void registerGuideCondition(HarnessHooks& hooks);

}  // namespace sim
