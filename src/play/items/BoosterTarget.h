// The board bubbles the spark rain may strike and the butterfly may change:
// colours, black holes, clouds and three-eyed monsters that are still alive.
#pragma once

class Bubble;

bool isBoosterTarget(const Bubble& b);
