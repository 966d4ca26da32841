/*
 * Answers from the level number and the stored flags whether a guide is due.
 */
#include "src/play/tutorial/GuidePending.h"

#include "src/data/BubbleDataCenter.h"

namespace tutorial {

bool guidePendingAtStart(int level) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    switch (level) {
        case 1:
            if (!dc.isFirstLogin()) return false;
            // The question uses up the answer: a second call for level 1 returns false, so ask
            // once and keep the result.
            dc.setFirstLogin(false);
            return true;
        case 2:
            return !dc.isWinLockRain();
        case 5:
            return !dc.isWinLockFire();
        case 8:
            return !dc.isWinLockMagic();
        case 4:
        case 11:
        case 21:
            return true;
        default:
            return false;
    }
}

}  // namespace tutorial
