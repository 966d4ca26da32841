/*
 * Keeps the board in two forms that must agree: an ordered map that holds the bubbles, and a flat
 * table of iterators into it that answers lookups by index. Lookups go through slotOf, while
 * emplace and erase update both forms. Copying, moving and growing end in resize, which refills
 * the table from the map. Stored iterators stay good between rebuilds because std::map does not
 * move its entries when others come or go.
 */
#include "src/play/board/BubbleMap.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "src/play/board/Bubble.h"

namespace {
// Room kept around the occupied rectangle, so a board growing by a row or a
// column does not rebuild the table every time.
constexpr int kMargin = 4;
}  // namespace

BubbleMap::BubbleMap() = default;
BubbleMap::~BubbleMap() = default;

// Copying the other table would leave iterators into the other map, so a new one is built.
BubbleMap::BubbleMap(const BubbleMap& other) : cells_(other.cells_) { reindex(); }

BubbleMap::BubbleMap(BubbleMap&& other) noexcept : cells_(std::move(other.cells_)) {
    // Rebuilt even after a move, since empty slots hold end(), which does not carry over from the
    // other map.
    reindex();
    other.clear();
}

BubbleMap& BubbleMap::operator=(const BubbleMap& other) {
    if (this != &other) {
        cells_ = other.cells_;
        reindex();
    }
    return *this;
}

BubbleMap& BubbleMap::operator=(BubbleMap&& other) noexcept {
    if (this != &other) {
        cells_ = std::move(other.cells_);
        reindex();
        other.clear();
    }
    return *this;
}

std::ptrdiff_t BubbleMap::slotOf(CellKey key) const {
    const int col = key.col - first_.col, row = key.row - first_.row;
    if (col < 0 || row < 0 || col >= columns_ || row >= rows_) return -1;
    // Row by row: with 10 columns, column 3 of row 2 is slot 23. An empty table has no columns, so
    // the test above turns every key away.
    return std::ptrdiff_t(row) * columns_ + col;
}

BubbleMap::iterator BubbleMap::find(CellKey key) {
    const std::ptrdiff_t slot = slotOf(key);
    return slot < 0 ? cells_.end() : slots_[size_t(slot)];
}

BubbleMap::const_iterator BubbleMap::find(CellKey key) const {
    const std::ptrdiff_t slot = slotOf(key);
    return slot < 0 ? cells_.end() : const_iterator(slots_[size_t(slot)]);
}

const eng::RefPtr<Bubble>& BubbleMap::at(CellKey key) const {
    const_iterator it = find(key);
    if (it == end()) throw std::out_of_range("BubbleMap::at: empty cell");
    return it->second;
}

std::pair<BubbleMap::iterator, bool> BubbleMap::emplace(CellKey key, eng::RefPtr<Bubble> bubble) {
    auto result = cells_.emplace(key, std::move(bubble));
    if (result.second) {
        // The table must reach the key before its slot is written. An occupied cell skips both
        // steps.
        cover(key);
        slots_[size_t(slotOf(key))] = result.first;
    }
    return result;
}

size_t BubbleMap::erase(CellKey key) {
    iterator it = find(key);
    if (it == end()) return 0;
    erase(it);
    return 1;
}

BubbleMap::iterator BubbleMap::erase(iterator it) {
    // Must come first: erasing the entry destroys the key read here.
    slots_[size_t(slotOf(it->first))] = cells_.end();
    return cells_.erase(it);
}

void BubbleMap::clear() {
    cells_.clear();
    slots_.clear();
    columns_ = rows_ = 0;
}

void BubbleMap::cover(CellKey key) {
    if (slotOf(key) >= 0) return;
    if (columns_ == 0) return resize(key, key);
    // The old bounds already include their margin and get another: columns 0 to 9 asked for column
    // 12 become -4 to 16.
    resize({std::min(key.col, first_.col), std::min(key.row, first_.row)},
           {std::max(key.col, first_.col + columns_ - 1), std::max(key.row, first_.row + rows_ - 1)});
}

void BubbleMap::reindex() {
    if (cells_.empty()) return clear();
    // Keys sort by column first, so the two ends give the column range, but the rows have to be
    // searched.
    CellKey low = cells_.begin()->first, high = cells_.rbegin()->first;
    for (const auto& [key, bubble] : cells_) {
        low.row = std::min(low.row, key.row);
        high.row = std::max(high.row, key.row);
    }
    resize(low, high);
}

void BubbleMap::resize(CellKey low, CellKey high) {
    first_ = {low.col - kMargin, low.row - kMargin};
    columns_ = high.col - low.col + 1 + 2 * kMargin;
    rows_ = high.row - low.row + 1 + 2 * kMargin;
    slots_.assign(size_t(columns_) * size_t(rows_), cells_.end());
    for (auto it = cells_.begin(); it != cells_.end(); ++it) slots_[size_t(slotOf(it->first))] = it;
}
