/*
 * Plays one shot on a copy of the board and measures the result. The order is fixed: the shot is
 * placed, specials beside it act, its colour group goes if large enough, and whatever no longer
 * hangs from an anchor falls. Each step works on what the one before left standing. Only a shot
 * that survives all of them is measured for the group it has joined.
 */
#include "src/sim/player/ShotOutcome.h"

#include <utility>
#include <vector>

#include "src/play/board/BubbleNum.h"
#include "src/sim/player/SpecialsModel.h"

namespace sim {

namespace {

constexpr int kFirstItemKind = 6;  // rainbows join colours and lava only
constexpr int kPotValue = 15;      // a falling bubble's rough pot score, in points of the player's scale

// Anchors are where the search for held bubbles starts, and the fall never removes them.
bool isAnchor(int kind) {
    return kind == BubbleNum::Ceiling || kind == BubbleNum::BossPart || kind == BubbleNum::WheelHub;
}

// The matching rule: a neighbour of the same kind, or anything coloured next
// to a rainbow; never the ceiling.
bool joins(int from, int to) {
    // The rule has a direction: a rainbow joins a neighbouring colour 3, but a 3 does not join a
    // rainbow. From that 3 the group goes on through 3s only.
    const bool rainbow = from == BubbleNum::Rainbow;
    if (to != from && !rainbow) return false;
    if (rainbow && to >= kFirstItemKind) return false;
    return to != BubbleNum::Ceiling;
}

std::vector<int> groupFrom(const BoardModel& board, int start) {
    std::vector<char> seen(size_t(board.size()), 0);
    std::vector<int> group{start};
    seen[size_t(start)] = 1;
    // The group doubles as the queue: cells appended here are visited later in the same loop.
    // Marking them as seen when appended keeps out duplicates.
    for (size_t next = 0; next < group.size(); ++next) {
        const int c = group[next];
        const ModelCell& here = board.cell(c);
        // A clouded cell belongs to the group but passes it no further; the shot itself always
        // spreads.
        if (here.clouded && c != start) continue;
        for (int n : board.ring(c)) {
            if (n == BoardModel::kNone || seen[size_t(n)] || !board.cell(n).occupied) continue;
            if (!joins(here.kind, board.cell(n).kind)) continue;
            seen[size_t(n)] = 1;
            group.push_back(n);
        }
    }
    return group;
}

void countLeaving(ShotOutcome& out, CellKey key) {
    if (key.row == 0) ++out.roofCleared;
}

// The specials beside the landing act first; what they take counts as popped.
void takeSpecials(BoardModel& board, int at, int kind, ShotOutcome& out) {
    // The shot must already be on the board, as its own cell may be among those removed; it then
    // no longer stays, and no group is looked for.
    const SpecialsOutcome fx = landSpecials(board, at, kind);
    out.addedShots = fx.addedShots;
    out.swallowed = fx.swallowed;
    for (int i : fx.removed) {
        if (i == at) {
            out.stays = false;
        } else {
            countLeaving(out, board.keyOf(i));
            ++out.popped;
        }
        board.remove(i);
    }
}

}  // namespace

std::vector<char> heldUp(const BoardModel& board) {
    std::vector<char> reached(size_t(board.size()), 0);
    std::vector<int> frontier;
    for (int i = 0; i < board.size(); ++i)
        if (board.cell(i).occupied && isAnchor(board.cell(i).kind)) {
            reached[size_t(i)] = 1;
            frontier.push_back(i);
        }
    // Any occupied neighbour is held, whatever its kind or cloud, so the order of visits does not
    // change the result.
    while (!frontier.empty()) {
        const int c = frontier.back();
        frontier.pop_back();
        for (int n : board.ring(c)) {
            if (n == BoardModel::kNone || reached[size_t(n)] || !board.cell(n).occupied) continue;
            reached[size_t(n)] = 1;
            frontier.push_back(n);
        }
    }
    return reached;
}

ShotOutcome simulateShot(const BoardModel& start, CellKey cell, int kind, BoardModel* after) {
    ShotOutcome out;
    const int at = start.indexOf(cell);
    // A landing outside the table changes nothing: the outcome keeps its defaults and `after` gets
    // the board as it was.
    if (at == BoardModel::kNone) {
        if (after) *after = start;
        return out;
    }
    BoardModel board = start;
    board.place(at, {kind, true, false});
    takeSpecials(board, at, kind, out);
    const std::vector<int> group = out.stays ? groupFrom(board, at) : std::vector<int>{};
    // Three in a group are enough, the shot included: it needs two partners. A rainbow goes even
    // when it joined nothing.
    if (out.stays && (group.size() > 2 || kind == BubbleNum::Rainbow)) {
        for (int i : group) {
            countLeaving(out, board.keyOf(i));
            board.remove(i);
        }
        out.popped = int(group.size()) - 1;
        out.stays = false;
    }
    // Worked out once, after the pops. Removing unheld cells cannot loosen a held one, so a single
    // pass is enough.
    const std::vector<char> held = heldUp(board);
    for (int i = 0; i < board.size(); ++i) {
        const ModelCell& c = board.cell(i);
        if (!c.occupied || isAnchor(c.kind) || held[size_t(i)]) continue;
        countLeaving(out, board.keyOf(i));
        // The shot can fall too, but it is not counted among the dropped: a shot falling with four
        // others gives 4, worth 60.
        if (i == at)
            out.stays = false;
        else
            ++out.dropped;
        board.remove(i);
    }
    out.droppedValue = out.dropped * kPotValue;
    // Read after all removals, so it describes the board the next shot would meet.
    out.lowestRow = board.lowestRow();
    if (out.stays) {
        for (int n : board.ring(at))
            if (n != BoardModel::kNone && board.cell(n).occupied && board.cell(n).kind == kind)
                ++out.sameAround;
        for (int i : groupFrom(board, at)) out.roofInGroup += board.keyOf(i).row == 0 ? 1 : 0;
    }
    // Moved out last, because the measurements above still read the board.
    if (after) *after = std::move(board);
    return out;
}

// Applies the same fall as simulateShot to a board changed in some other way, and returns how many
// bubbles fell; anchors stay. A change to the rule for falling has to be made in both loops.
int dropUnheld(BoardModel& board) {
    const std::vector<char> held = heldUp(board);
    int dropped = 0;
    for (int i = 0; i < board.size(); ++i) {
        const ModelCell& c = board.cell(i);
        if (!c.occupied || isAnchor(c.kind) || held[size_t(i)]) continue;
        board.remove(i);
        ++dropped;
    }
    return dropped;
}

}  // namespace sim
