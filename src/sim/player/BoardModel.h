// A light copy of the board for trying shots: each cell's kind and whether
// a cloud covers it, in a flat table over the board's rectangle with the
// game's neighbour rings worked out once, so a copy is cheap to make and to
// flood.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/play/board/BoardGrid.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/board/CellKey.h"

namespace sim {

struct ModelCell {
    int kind = 0;
    bool occupied = false;
    bool clouded = false;  // joins a group but does not spread it
};

class BoardModel {
public:
    static constexpr int kNone = -1;
    using Ring = std::array<int, 6>;  // neighbour indices, kNone where the board ends

    // The board's bubbles with the rings of the level's `grid`.
    static BoardModel of(const BubbleMap& map, const BoardGrid& grid);

    // The index of a cell, kNone outside the table.
    int indexOf(CellKey key) const;
    CellKey keyOf(int index) const;
    const ModelCell& cell(int index) const { return cells_[size_t(index)]; }
    const Ring& ring(int index) const { return (*rings_)[size_t(index)]; }
    int size() const { return int(cells_.size()); }

    void place(int index, ModelCell c) { cells_[size_t(index)] = c; }
    void remove(int index) { cells_[size_t(index)].occupied = false; }
    // The lowest row holding a bubble, 0 at least.
    int lowestRow() const;

private:
    int firstCol_ = 0;
    int firstRow_ = 0;
    int width_ = 0;
    std::vector<ModelCell> cells_;
    std::shared_ptr<const std::vector<Ring>> rings_;
};

}  // namespace sim
