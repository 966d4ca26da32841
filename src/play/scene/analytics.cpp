// What the play screen tells the platform's analytics hook.
#include <string>

#include "src/common/AdPlayer.h"
#include "src/play/scene/GameScene.h"

void GameScene::Report_Level(int level, int result) const {
    AdPlayer::reportAnalytics("level " + std::to_string(level) + " result " + std::to_string(result));
}

void GameScene::Report_Item(int item) const { AdPlayer::reportAnalytics("item " + std::to_string(item)); }
