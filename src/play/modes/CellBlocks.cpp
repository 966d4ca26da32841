/*
 * Groups the bubbles of one kind into connected blocks by repeated breadth-first fills, each
 * started from the first bubble not yet taken. Cells are keyed by the bubble's own position while
 * neighbours are looked up by map key, so the two must agree.
 */
#include "src/play/modes/CellBlocks.h"

#include <algorithm>
#include <set>

#include "src/play/board/Bubble.h"
#include "src/play/board/CCCalculate.h"

std::vector<CellBlock> blocksOf(const BubbleMap& map, int kind) {
    std::vector<eng::RefPtr<Bubble>> working;
    for (const auto& [key, bubble] : map)
        if (bubble->kind == kind) working.push_back(bubble);
    std::vector<CellBlock> blocks;
    while (!working.empty()) {
        // A flood fill over the cells of the kind, from the first one left.
        std::set<CellKey> queued{CellKey::of(working.front()->get_m_pos())};
        std::vector<CellKey> frontier(queued.begin(), queued.end());
        while (!frontier.empty()) {
            std::vector<CellKey> next;
            for (CellKey at : frontier)
                for (CellKey n : CCCalculate::GetRoundKeys(at)) {
                    auto it = map.find(n);
                    // The insert comes last, so only cells of the kind enter the set, and its
                    // result keeps a cell from being visited twice.
                    if (it == map.end() || it->second->kind != kind || !queued.insert(n).second) continue;
                    next.push_back(n);
                }
            frontier = std::move(next);
        }
        CellBlock block;
        for (auto it = working.rbegin(); it != working.rend(); ++it)
            if (queued.count(CellKey::of((*it)->get_m_pos()))) block.push_back(*it);
        // The starting cell is in the set too, so each round removes at least one bubble and the
        // loop ends.
        std::erase_if(working, [&](const eng::RefPtr<Bubble>& b) {
            return queued.count(CellKey::of(b->get_m_pos())) != 0;
        });
        blocks.push_back(std::move(block));
    }
    return blocks;
}

CellKey cornerOf(const CellBlock& block) {
    CellKey corner{};
    bool first = true;
    for (const eng::RefPtr<Bubble>& b : block) {
        const CellKey key = CellKey::of(b->get_m_pos());
        // Cells (4,2), (5,1) and (5,2), as row and column, give (5,2); an empty block gives a
        // default key.
        if (first || key.row > corner.row || (key.row == corner.row && key.col > corner.col)) corner = key;
        first = false;
    }
    return corner;
}

bool holds(const CellBlock& block, const Bubble& cell) {
    return std::any_of(block.begin(), block.end(),
                       [&](const eng::RefPtr<Bubble>& b) { return b.get() == &cell; });
}
