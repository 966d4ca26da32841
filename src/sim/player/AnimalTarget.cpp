/*
 * Works out, on board models, how much a shot does for the animals of a save level. The factory
 * collects each animal's cells from the scene; freed counts the animals a shot sets free, chain
 * reactions included, and loosened counts the removed bubbles that had held animals up. Both
 * compare the board before the shot with the one after it, and give 0 in other modes, where the
 * list is empty.
 */
#include "src/sim/player/AnimalTarget.h"

#include <algorithm>

#include "src/play/board/BubbleNum.h"
#include "src/play/modes/SaveMode.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/player/ShotOutcome.h"

namespace sim {

AnimalTarget AnimalTarget::of(const GameScene& play) {
    AnimalTarget target;
    const auto* save = dynamic_cast<const SaveMode*>(&play.modeRules());
    if (!save) return target;
    for (const SaveMode::Animal& animal : save->animals()) {
        std::vector<CellKey> cells;
        for (const eng::RefPtr<Bubble>& b : animal.cells) cells.push_back(CellKey::of(b->get_m_pos()));
        target.animals_.push_back(std::move(cells));
    }
    return target;
}

// The board after the shot is taken by value because the search removes cells from it.
int AnimalTarget::freed(const BoardModel& before, BoardModel after) const {
    std::vector<char> done(animals_.size(), 0);
    int count = 0;
    for (bool more = true; more;) {
        more = false;
        for (size_t a = 0; a < animals_.size(); ++a) {
            if (done[a]) continue;
            // One cell that was occupied and is now empty is enough to free the whole animal.
            // Indices from the first board are used on the second, so both need the same layout.
            const bool loose = std::any_of(animals_[a].begin(), animals_[a].end(), [&](CellKey key) {
                const int i = before.indexOf(key);
                return i != BoardModel::kNone && before.cell(i).occupied && !after.cell(i).occupied;
            });
            if (!loose) continue;
            done[a] = 1;
            ++count;
            // Another pass is needed, since what falls with this animal may free the next; the
            // loop ends because each repeat has marked at least one more as done.
            more = true;
            for (CellKey key : animals_[a])
                if (const int i = after.indexOf(key); i != BoardModel::kNone) after.remove(i);
        }
        if (!more) break;
        // What hung only from the freed animals falls with them.
        const std::vector<char> held = heldUp(after);
        for (int i = 0; i < after.size(); ++i)
            if (after.cell(i).occupied && !held[size_t(i)] && after.cell(i).kind != BubbleNum::Ceiling)
                after.remove(i);
    }
    return count;
}

// The places beside or above an animal's cells: what holds it up there.
std::vector<char> AnimalTarget::holders(const BoardModel& board) const {
    std::vector<char> holder(size_t(board.size()), 0);
    for (const std::vector<CellKey>& animal : animals_)
        for (CellKey key : animal) {
            const int i = board.indexOf(key);
            if (i == BoardModel::kNone) continue;
            for (int n : board.ring(i))
                if (n != BoardModel::kNone && board.keyOf(n).row <= key.row) holder[size_t(n)] = 1;
        }
    // Cleared only after all the marking, because a cell of one animal can be a neighbour of
    // another.
    for (const std::vector<CellKey>& animal : animals_)
        for (CellKey key : animal)
            if (const int i = board.indexOf(key); i != BoardModel::kNone) holder[size_t(i)] = 0;
    return holder;
}

int AnimalTarget::loosened(const BoardModel& before, const BoardModel& after) const {
    const std::vector<char> holder = holders(before);
    int count = 0;
    for (int i = 0; i < before.size(); ++i)
        if (holder[size_t(i)] && before.cell(i).occupied && !after.cell(i).occupied &&
            before.cell(i).kind != BubbleNum::Ceiling)
            ++count;
    return count;
}

}  // namespace sim
