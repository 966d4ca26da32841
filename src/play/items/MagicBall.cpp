/*
 * Wheel strikes glide whatever the row; elsewhere a negative row means the ceiling.
 */
#include "src/play/items/MagicBall.h"

MagicBall::Strike MagicBall::strike(int touchedRow, bool wheel) {
    if (wheel || touchedRow >= 0) return {touchedRow, true};
    return {0, false};
}
