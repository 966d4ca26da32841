// The level record of a level, read from the loaded level list.
#include <utility>

#include "src/data/BubbleDataCenter.h"
#include "src/data/LevelReader.h"
#include "src/play/board/CCCalculate.h"

NormalObj CCCalculate::GetGameData(int level) {
    BubbleDataCenter* state = BubbleDataCenter::getInstance();
    LevelReader::Result result = LevelReader::build(state->getm_propslist(), level);
    state->setbubbleposPY(result.bubbleposPY);
    state->setColorCount(result.record.colorCount);
    state->setMode(result.record.mode);
    return std::move(result.record);
}
