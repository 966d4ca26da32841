/*
 * Reads the active boss out of the hit mode's rules once, then judges landings against that
 * snapshot. The cells are kept as board keys, so they can be compared with any model of the same
 * board.
 */
#include "src/sim/player/BossTarget.h"

#include <algorithm>

#include "src/play/board/BubbleNum.h"
#include "src/play/modes/HitMode.h"
#include "src/play/scene/GameScene.h"

namespace sim {

BossTarget BossTarget::of(const GameScene& play) {
    BossTarget target;
    const auto* hit = dynamic_cast<const HitMode*>(&play.modeRules());
    // The colour stays -1 here, and also when no boss is active, which makes defeats answer 0 for
    // every shot.
    if (!hit) return target;
    for (const HitMode::Boss& boss : hit->bosses()) {
        if (boss.colour == HitMode::kInactive) continue;
        target.colour_ = boss.colour;
        for (const eng::RefPtr<Bubble>& b : boss.cells) target.cells_.push_back(CellKey::of(b->get_m_pos()));
    }
    return target;
}

int BossTarget::defeats(const BoardModel& board, CellKey cell, int kind) const {
    if (colour_ < 0) return 0;
    if (kind != colour_ && kind != BubbleNum::Rainbow && kind != BubbleNum::Fire) return 0;
    const int at = board.indexOf(cell);
    if (at == BoardModel::kNone) return 0;
    // Ring order decides: if the first boss cell met belongs to another boss, the answer is 0 even
    // when a cell of the active one follows.
    for (int n : board.ring(at)) {
        if (n == BoardModel::kNone || !board.cell(n).occupied || board.cell(n).kind != BubbleNum::BossPart)
            continue;
        // Only the first boss cell around the landing is struck.
        return std::find(cells_.begin(), cells_.end(), board.keyOf(n)) != cells_.end() ? 1 : 0;
    }
    return 0;
}

}  // namespace sim
