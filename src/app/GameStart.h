// Creates and destroys the process-wide data singletons in their fixed
// orders: the game state's destruction writes its cached values back
// through the store accessor, so the accessor must outlive it.
#pragma once

class GameStart {
public:
    // BubbleSaveManage, BubbleDataCenter, LevelHeaders.
    static void appStart();
    // BubbleDataCenter, BubbleSaveManage, LevelHeaders.
    static void appEnd();
};
