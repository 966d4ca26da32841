// What the play screen tells the platform's analytics hook.
#include <string>

#include "platform/PlatformBridge.h"
#include "src/play/board/GameScene.h"

// Formats its integer arguments as text, such as "level 12 result 1" or "item 3", and hands that
// to the platform bridge without changing the scene.
void GameScene::Report_Level(int level, int result) const {
    platform::PlatformBridge::getInstance().reportAnalytics("level " + std::to_string(level) + " result " +
                                                            std::to_string(result));
}

void GameScene::Report_Item(int item) const {
    platform::PlatformBridge::getInstance().reportAnalytics("item " + std::to_string(item));
}
