/*
 * Finds which butterfly-made specials still stand and estimates what a landing beside them takes
 * away. The board is only read: cells are marked in a separate table and counted at the end. The
 * caller passes the list from the first function into the second, together with the model to
 * judge.
 */
#include "src/sim/player/ButterflySpecials.h"

#include <algorithm>

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/items/StartBoosters.h"
#include "src/play/scene/GameScene.h"

namespace sim {

namespace {

constexpr int kAddedShots = 3;

bool anchor(int kind) {
    return kind == BubbleNum::Ceiling || kind == BubbleNum::BossPart || kind == BubbleNum::WheelHub;
}

void take(const BoardModel& board, int i, std::vector<char>& taken) {
    // Anchors are left out, so a blast or a cleared row never counts a ceiling, boss or hub cell.
    if (i == BoardModel::kNone || !board.cell(i).occupied || anchor(board.cell(i).kind)) return;
    taken[size_t(i)] = 1;
}

}  // namespace

std::vector<CellKey> butterflySpecials(const GameScene& play) {
    std::vector<CellKey> out;
    const BubbleMap& map = play.board().map;
    for (const StartBoosters::Change& c : play.startBoosters().butterflyChanges()) {
        auto it = map.find(c.cell);
        // A recorded change is not enough: the cell must still hold the kind it was given, with
        // lives left.
        if (it != map.end() && it->second->kind == c.kind && it->second->lives > 0) out.push_back(c.cell);
    }
    return out;
}

SpecialsTouched specialsTouched(const BoardModel& board, CellKey landing,
                                const std::vector<CellKey>& specials) {
    SpecialsTouched out;
    const int at = board.indexOf(landing);
    if (specials.empty() || at == BoardModel::kNone) return out;
    // Marks rather than counts, so a bubble reached by two specials is counted once.
    std::vector<char> taken(size_t(board.size()), 0);
    for (int n : board.ring(at)) {
        if (n == BoardModel::kNone || !board.cell(n).occupied) continue;
        const CellKey key = board.keyOf(n);
        // Only listed specials in the landing's own ring act. A bomb caught in another bomb's
        // blast is taken but sets nothing off.
        if (std::find(specials.begin(), specials.end(), key) == specials.end()) continue;
        take(board, n, taken);
        switch (board.cell(n).kind) {
            case BubbleNum::Bomb:
                for (int m : board.ring(n)) take(board, m, taken);
                break;
            case BubbleNum::Lightning:
                for (int i = 0; i < board.size(); ++i)
                    if (board.keyOf(i).row == key.row) take(board, i, taken);
                break;
            case BubbleNum::AddThree:
                // Adds up per special: two of them beside the landing bring 6 shots.
                out.shotsAdded += kAddedShots;
                break;
            default:
                break;
        }
    }
    for (int i = 0; i < board.size(); ++i) {
        if (!taken[size_t(i)]) continue;
        ++out.taken;
        if (board.keyOf(i).row == 0) ++out.roofTaken;
    }
    return out;
}

}  // namespace sim
