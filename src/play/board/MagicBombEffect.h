// The magic bomb's burst, which also marks a booster taking effect: a flash
// of light at a place on a parent node, gone when it has played.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

void MagicBomb_effect(eng::Node& parent, float scale, eng::Vec2 at);
