// The blocks of the board's boss and animal cells: each connected run of
// cells of one kind becomes one block, found the way the game has always
// found them (blocks in the order of their first cell on the board, each
// block's cells from the last in board order to the first), so that later
// steps that walk a block from its end meet the cells in the same order.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/CellKey.h"

using CellBlock = std::vector<eng::RefPtr<Bubble>>;

// Every block of cells of `kind` on the board.
std::vector<CellBlock> blocksOf(const BubbleMap& map, int kind);

// The block's cell with the largest row and, among those, the largest column.
CellKey cornerOf(const CellBlock& block);

// Whether `cell` is one of the block's cells.
bool holds(const CellBlock& block, const Bubble& cell);
