/*
 * Brings up and tears down the game's process-wide singletons. Teardown is not creation reversed:
 * LevelHeaders is made last and also freed last, while the game state goes ahead of the save
 * accessor. gameEnd uses appEnd as its middle step.
 */
#include "src/app/GameStart.h"

#include <optional>

#include "engine/scene/Director.h"
#include "platform/PlatformBridge.h"
#include "src/common/AudioManager.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/BubbleSaveManage.h"
#include "src/data/GameStore.h"
#include "src/data/LevelHeaders.h"

void GameStart::appStart() {
    BubbleSaveManage::createInstance();
    BubbleDataCenter::createInstance();
    LevelHeaders::createInstance();
}

void GameStart::appEnd() {
    BubbleDataCenter::deleteInstance();
    BubbleSaveManage::deleteInstance();
    LevelHeaders::deleteInstance();
}

void GameStart::gameEnd() {
    eng::Director::destroyInstance();
    platform::PlatformBridge::destroyInstance();
    appEnd();
    GameStore::close();
    AudioManager::destroyInstance();
    GameUtil::setFixedSeed(std::nullopt);
}
