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
    // Ends everything of the game, before eng::shutdown() ends the engine:
    // the screens first (they save into the game state as they exit), the
    // platform stand-in, the data singletons (appEnd), then the store they
    // wrote back to, the audio manager and a fixed random seed. Harmless
    // when nothing was brought up.
    static void gameEnd();
};
