/*
 * Costs a black hole three lives for Rainbow, one otherwise.
 */
#include "src/play/items/RainbowBall.h"

#include "src/play/board/BubbleNum.h"

int RainbowBall::blackHoleBite(int kind) { return kind == BubbleNum::Rainbow ? kBlackHoleLives : 1; }
