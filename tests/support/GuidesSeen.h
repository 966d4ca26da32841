// A player who has seen the guides that show once: level 1's and those of
// the first three shot items. Tests of plain play start from here, so no
// guide covers the board; the guides' own tests start from a fresh store.
#pragma once

#include "src/data/BubbleDataCenter.h"

namespace ogtest {

// The same as command-line options of the program.
inline constexpr const char* kGuidesSeen =
    " --set BOOL_BOOL_IS_FIRST=false --set BOOL_BOOL_WIN_RAIN_BALL=true --set BOOL_BOOL_WIN_FIRE_BALL=true"
    " --set BOOL_BOOL_WIN_MAGIC_BALL=true ";

inline void markGuidesSeen() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setFirstLogin(false);
    dc.setWinLockRain(true);
    dc.setWinLockFire(true);
    dc.setWinLockMagic(true);
}

}  // namespace ogtest
