/*
 * Turns the bubble map into a flat, row-by-row table on which shots can be tried. The rectangle is
 * fixed first, because indexOf and keyOf work from its corner and width; then the cells are filled
 * and each cell's neighbours resolved to indices. Copies of a model share the neighbour table and
 * duplicate only the cells.
 */
#include "src/sim/player/BoardModel.h"

#include <algorithm>

#include "src/play/board/Bubble.h"

namespace sim {

namespace {

// Room around the bubbles for the cells a shot can land in.
constexpr int kMargin = 2;

}  // namespace

BoardModel BoardModel::of(const BubbleMap& map, const BoardGrid& grid) {
    BoardModel model;
    // The bounds start at 0, so cell (0, 0) is inside even for an empty map. One column is added
    // on each side, one row above and two below: columns 0 to 10 and rows 0 to 8 give a table 13
    // wide and 12 high.
    int minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
    for (const auto& [key, bubble] : map) {
        minCol = std::min(minCol, key.col);
        maxCol = std::max(maxCol, key.col);
        minRow = std::min(minRow, key.row);
        maxRow = std::max(maxRow, key.row);
    }
    model.firstCol_ = minCol - 1;
    model.firstRow_ = minRow - 1;
    model.width_ = maxCol - minCol + 3;
    const int height = maxRow - minRow + 2 + kMargin;
    model.cells_.assign(size_t(model.width_ * height), {});
    for (const auto& [key, bubble] : map)
        model.cells_[size_t(model.indexOf(key))] = {bubble->kind, true, bubble->cloudShowing()};

    auto rings = std::make_shared<std::vector<Ring>>(model.cells_.size());
    for (int i = 0; i < model.size(); ++i) {
        Ring& ring = (*rings)[size_t(i)];
        ring.fill(kNone);
        const std::vector<eng::Vec2> around = grid.neighbours(model.keyOf(i).toCell());
        for (size_t n = 0; n < around.size() && n < ring.size(); ++n)
            ring[n] = model.indexOf(CellKey::of(around[n]));
    }
    // Rings depend on the rectangle alone, so place and remove never make them stale.
    model.rings_ = std::move(rings);
    return model;
}

int BoardModel::indexOf(CellKey key) const {
    const int col = key.col - firstCol_;
    const int row = key.row - firstRow_;
    if (col < 0 || col >= width_ || row < 0 || width_ == 0 || row >= int(cells_.size()) / width_)
        return kNone;
    // With first column and row -1 and width 13, column 3 of row 2 becomes 3 * 13 + 4 = 43, and
    // keyOf(43) leads back.
    return row * width_ + col;
}

CellKey BoardModel::keyOf(int index) const {
    return {firstCol_ + index % width_, firstRow_ + index / width_};
}

int BoardModel::lowestRow() const {
    // Rows are stored in ascending order, so the first occupied cell from the end lies in the
    // lowest row.
    for (int i = size() - 1; i >= 0; --i)
        if (cells_[size_t(i)].occupied) return std::max(0, keyOf(i).row);
    return 0;
}

}  // namespace sim
