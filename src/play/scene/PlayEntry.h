// The play screen's public entry: what a screen outside play/ may ask of it.
#pragma once

#include "engine/scene/Scene.h"

// A new scene holding a new play screen for `level`, with the potion
// (`startItem`, 0 for none) and the three start boosters; the level file must
// have been read.
eng::RefPtr<eng::Scene> playScene(int level, int startItem, bool boost1, bool boost2, bool boost3);
