// What the pots' physics asks of the play screen.
#include "src/common/AudioManager.h"
#include "src/play/scene/GameScene.h"

void GameScene::playSound(int id) { AudioManager::GetInstance()->playSoundByTag(id); }

// Hosts the sparks on a pot rim (the pot effects).
void GameScene::Ball_touch_pot(eng::Vec2, int) {}

// Hosts the splash and light of a pot (the pot effects).
void GameScene::show_waterFlower(eng::Vec2, int) {}

void GameScene::retireFallen(eng::Node* bubble, bool) {
    if (bubble) bubble->removeFromParent();
}
