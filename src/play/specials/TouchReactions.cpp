/*
 * Sorts a touched bubble by kind and starts its reaction, reporting false for dead bubbles and for
 * kinds without one. Row clearing is passed to RowClearance; the other effects go through the
 * host.
 */
#include "src/play/specials/TouchReactions.h"

#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/CellKey.h"
#include "src/play/specials/RowClearance.h"
#include "src/play/specials/SpecialsHost.h"

bool TouchReactions::touched(Bubble& b, Bubble& shot, int shotKind) {
    if (b.lives <= 0) return false;
    switch (b.kind) {
        case BubbleNum::Lightning:
            goodShot(shotKind);
            fireLightning(b);
            return true;
        case BubbleNum::Bomb:
            goodShot(shotKind);
            // With no lives left, a further touch is turned away at the top of this method.
            b.lives = 0;
            host_.detach(b);
            host_.eraseLater(b.get_m_pos());
            // A lava shot survives the bomb, and a shot already out of lives does not die twice.
            if (shot.kind != BubbleNum::Lava && shot.lives > 0) shot.die();
            return true;
        case BubbleNum::AddThree:
            goodShot(shotKind);
            host_.addShots(kAddedShots, host_.onScreen(b));
            b.die();
            host_.eraseLater(b.get_m_pos());
            return true;
        default:
            return false;
    }
}

void TouchReactions::fireLightning(Bubble& b) {
    b.die();
    // Keeps touched from setting off the same lightning again.
    b.lives = 0;
    rows_.Deley_Light_or_magic(CellKey::of(b.get_m_pos()).row, false);
}

void TouchReactions::goodShot(int shotKind) {
    if (CCCalculate::Check_is_shoot_item(shotKind)) return;
    host_.batsReact();
    host_.countAsHit();
}
