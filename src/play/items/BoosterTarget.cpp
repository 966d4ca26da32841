/*
 * Accepts a bubble only if its kind is listed and it has lives left.
 */
#include "src/play/items/BoosterTarget.h"

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"

bool isBoosterTarget(const Bubble& b) {
    const int k = b.kind;
    // The range test takes in any kind numbered between Blue and Violet.
    const bool kindFits = (k >= BubbleNum::Blue && k <= BubbleNum::Violet) || k == BubbleNum::BlackHole ||
                          k == BubbleNum::Cloud || k == BubbleNum::ThreeEye;
    return kindFits && b.lives > 0;
}
