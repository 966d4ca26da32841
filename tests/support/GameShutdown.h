// Ends everything a game test (or benchmark) brought up, the game's part
// first and then the engine's, so the next test starts from nothing.
#pragma once

#include "engine/app/Shutdown.h"
#include "src/app/GameStart.h"

namespace ogtest {

inline void shutDownGame() {
    GameStart::gameEnd();
    eng::shutdown();
}

}  // namespace ogtest
