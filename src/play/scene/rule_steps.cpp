// Named steps that the construction, the opening and the per-frame update
// call in their places, whose rules live with the rule they belong to. A
// step of the opening that presents something continues the opening when
// it is done, so each of those goes straight on here.
#include "engine/action/Actions.h"
#include "src/common/PlayOnlineClock.h"
#include "src/play/scene/GameScene.h"

// ---- the per-frame update ----

void GameScene::Countdown(float dt) { PlayOnlineClock::tick(*this, dt, isPlayRunning() && shotSettled()); }
