// What the pots' physics asks of the play screen, and the level score that
// pot landings add to.
#include "src/app/AudioManager.h"
#include "src/play/board/GameScene.h"

void GameScene::playSound(int id) { AudioManager::GetInstance()->playSoundByTag(id); }

// Hosts the bats' hit count and points (the bat rules).
void GameScene::onBatHit(eng::Node*) {}

// Hosts the sparks on a pot rim (the pot effects).
void GameScene::Ball_touch_pot(eng::Vec2, int) {}

// Hosts the splash and light of a pot (the pot effects).
void GameScene::show_waterFlower(eng::Vec2, int) {}

void GameScene::show_water_score(int, int points) { addScore(points); }

void GameScene::retireFallen(eng::Node* bubble, bool) {
    if (bubble) bubble->removeFromParent();
}

void GameScene::addScore(int points) {
    if (points <= 0) return;
    score_.score += points;
    if (parts_.top)
        setWidgetText(parts_.top->findDescendantByName("AtlasLabel_scroe"), std::to_string(score_.score));
}
