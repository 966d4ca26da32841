// The board container: every bubble that occupies a cell, by cell key, walked
// in key order (column, then row). It holds references so that a bubble taken
// off the board never dangles; forgetting an entry does not end the bubble.
// emplace leaves an occupied cell's bubble in place, as the board requires.
//
// Lookups by cell go through a flat table over the occupied rectangle: the
// drop pass and the group search look up every neighbour of every bubble,
// and a tree walk per lookup was most of their time.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "src/play/board/CellKey.h"

class Bubble;

class BubbleMap {
public:
    using Cells = std::map<CellKey, eng::RefPtr<Bubble>>;
    using key_type = Cells::key_type;
    using mapped_type = Cells::mapped_type;
    using value_type = Cells::value_type;
    using iterator = Cells::iterator;
    using const_iterator = Cells::const_iterator;

    // Out of line, so that Bubble may stay incomplete where this is declared.
    BubbleMap();
    ~BubbleMap();
    BubbleMap(const BubbleMap& other);
    BubbleMap(BubbleMap&& other) noexcept;
    BubbleMap& operator=(const BubbleMap& other);
    BubbleMap& operator=(BubbleMap&& other) noexcept;

    iterator begin() { return cells_.begin(); }
    iterator end() { return cells_.end(); }
    const_iterator begin() const { return cells_.begin(); }
    const_iterator end() const { return cells_.end(); }
    Cells::reverse_iterator rbegin() { return cells_.rbegin(); }
    Cells::reverse_iterator rend() { return cells_.rend(); }
    Cells::const_reverse_iterator rbegin() const { return cells_.rbegin(); }
    Cells::const_reverse_iterator rend() const { return cells_.rend(); }
    size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }

    iterator find(CellKey key);
    const_iterator find(CellKey key) const;
    size_t count(CellKey key) const { return find(key) == end() ? 0 : 1; }
    bool contains(CellKey key) const { return count(key) != 0; }
    // Throws std::out_of_range for an empty cell, as std::map::at does.
    const eng::RefPtr<Bubble>& at(CellKey key) const;

    std::pair<iterator, bool> emplace(CellKey key, eng::RefPtr<Bubble> bubble);
    size_t erase(CellKey key);
    iterator erase(iterator it);
    void clear();

private:
    // Index of `key` in slots_, or -1 outside the table.
    std::ptrdiff_t slotOf(CellKey key) const;
    // Grows the table so that it holds `key`.
    void cover(CellKey key);
    // Sizes the table around what the container holds (after a copy).
    void reindex();
    // A table over low..high and its margin, filled from the container.
    void resize(CellKey low, CellKey high);

    Cells cells_;
    std::vector<iterator> slots_;  // cells_.end() for an empty cell
    CellKey first_{};              // lowest column and row the table holds
    int columns_ = 0;
    int rows_ = 0;
};
