/*
 * Each call of burn rebuilds the list of bubbles the ball can meet, picks one in reach and answers
 * by its kind, so one call strikes one bubble at most. The outcome is kept in the bubbles' lives
 * and burned marks, which the next call's filter reads. The host carries out the wider effects,
 * and the loader remembers the boss strike between calls.
 */
#include "src/play/items/FireBall.h"

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/CellKey.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/items/ItemsHost.h"

namespace {

constexpr int kAddThreeShots = 3;

bool stopsTheBall(int kind) { return kind == BubbleNum::Ceiling || kind == BubbleNum::WheelHub; }

// Finished bubbles stay on the board until the shot is over; a struck boss
// cell still burns on a later frame.
bool canAct(const Bubble& b) {
    // Tested before the burned mark and the lives, so these two kinds stop the ball whatever their
    // state.
    if (stopsTheBall(b.kind)) return true;
    if (b.burned) return false;
    return b.lives > 0 || b.kind == BubbleNum::BossPart;
}

}  // namespace

std::vector<Bubble*> FireBall::candidates(const BubbleMap& map, int lowestRow) {
    std::vector<Bubble*> out;
    for (const auto& [key, b] : map)
        if (CCCalculate::Check_is_can_see(key.toCell(), lowestRow) && canAct(*b)) out.push_back(b.get());
    return out;
}

Bubble* FireBall::reached(const std::vector<Bubble*>& candidates, eng::Vec2 at, float reach) {
    // Walking backwards makes the last bubble in board order win when several are in reach, not
    // the nearest one.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if ((*it)->getPosition().distance(at) <= reach) return *it;
    return nullptr;
}

bool FireBall::burn(ItemsHost& host, ItemLoader& loader, Bubble& ball, const BubbleMap& map, eng::Vec2 at,
                    float reach, int lowestRow) {
    Bubble* found = reached(candidates(map, lowestRow), at, reach);
    if (!found) return false;
    Bubble& b = *found;
    const bool alive = b.lives > 0;
    if (stopsTheBall(b.kind)) {
        ball.lives = 0;
        return true;
    }
    if (b.kind == BubbleNum::BossPart && alive) {
        // A further living boss cell met in the same shot keeps its lives and stays on the board.
        if (loader.bossStruck()) return true;
        loader.markBossStruck();
        b.lives = 0;
        host.strikeBoss(b);
        return true;
    }
    if (b.kind == BubbleNum::AnimalPart && alive) {
        // This branch returns before burnAway, so the cell is not erased here; the burned mark
        // keeps it out of later candidates.
        b.lives = 0;
        b.burned = true;
        host.cutLoose(b);
        return true;
    }
    if ((b.kind == BubbleNum::Lightning || b.kind == BubbleNum::Bomb) && alive) {
        b.lives = 0;
        b.burned = true;
        host.burnSpecial(b);
    } else if (b.kind == BubbleNum::AddThree && alive) {
        b.lives = 0;
        host.addShots(kAddThreeShots, host.screenPosOf(b));
    }
    burnAway(host, b);
    return true;
}

void FireBall::burnAway(ItemsHost& host, Bubble& b) {
    // Bombs, lightning and add-three arrive with their lives already at 0, so they send no token
    // from row 0.
    if (b.lives > 0 && CellKey::of(b.get_m_pos()).row == 0) host.sendGoalToken(b);
    b.burned = true;
    b.die();
    host.eraseCell(b.get_m_pos());
}
