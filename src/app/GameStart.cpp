/*
 * Sequences the create and delete calls of three singletons; teardown is no exact mirror, since
 * LevelHeaders comes last both times.
 */
#include "src/app/GameStart.h"

#include "src/data/BubbleDataCenter.h"
#include "src/data/BubbleSaveManage.h"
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
