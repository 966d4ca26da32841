// What the pots' physics asks of the play screen.
#include "src/common/AudioManager.h"
#include "src/play/scene/GameScene.h"

void GameScene::playSound(int id) { AudioManager::GetInstance()->playSoundByTag(id); }

// PENDING(pot effects): the sparks on a pot rim.
void GameScene::Ball_touch_pot(eng::Vec2, int) {}

// PENDING(pot effects): the splash and light of a pot.
void GameScene::show_waterFlower(eng::Vec2, int) {}

void GameScene::retireFallen(eng::Node* bubble, bool) {
    if (bubble) bubble->removeFromParent();
}
