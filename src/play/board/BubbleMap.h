// The board container: every bubble that occupies a cell, by cell key, walked
// in key order (column, then row). It holds references so that a bubble taken
// off the board never dangles; forgetting an entry does not end the bubble.
// std::map::emplace leaves an occupied cell's bubble in place, as the board
// requires.
#pragma once

#include <map>

#include "engine/core/RefPtr.h"
#include "src/play/board/CellKey.h"

class Bubble;

using BubbleMap = std::map<CellKey, eng::RefPtr<Bubble>>;
