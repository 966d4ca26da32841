// The after-shot step: on the first frame after a shot stops, the shot
// settles into its cell, the board loses what this shot erased and what hung
// from it, the launcher's colours follow the board, the board scrolls once
// the pops are over, and touch comes back.
#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr float kSettleOvershoot = 24.f;
constexpr float kSettleSeconds = 0.22f;
constexpr int kErasePasses = 3;

}  // namespace

void GameScene::Check_After_shoot() {
    if (!frame_.afterShot || frame_.shotInFlight) return;
    frame_.afterShot = false;
    frame_.touchTimer = 0.f;
    modeRules_->shotSettling();
    items_.loader->newShot();
    settleShot();
    Check_m_erasr_vt();
    check_Drops();
    turnGears();
    End_shoot_check();
    watchMonsters();
    // Dropped bat carriers send their bats flying here (bats).
    Check_carrier_bats();
    change_DiscolorType();
    update_shoot_color(true);
    butterflyAfterShot();
    countCombo();
    flight_.shotKind = -1;
    const float wait = match_.popWait;
    match_.popWait = 0.f;
    runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                    eng::CallFunc::create([this] { check_poplayer(); })));
    ThreeEye_check_seen();
    specials_->hole.shotDone();
    modeRules_->afterShot();
}

void GameScene::settleShot() {
    Bubble* shot = launcher_.lastShot.get();
    if (!shot || shot->lives <= 0 || shot->getParent() != board_.parent.get()) return;
    if (shot->zombieTouched && shot->kind != BubbleNum::Lava) Check_Zombie(*shot);
    const eng::Vec2 home = CCCalculate::Enter_pos_Back_pos(shot->get_m_pos());
    shot->setPosition(home + shot->velocity.normalized() * kSettleOvershoot);
    shot->runAction(eng::MoveTo::create(kSettleSeconds, home));
}

void GameScene::End_shoot_check() {
    for (int pass = 0; pass < kErasePasses; ++pass) {
        if (pass == kErasePasses - 1) check_animal_drop();
        if (Check_m_erasr_vt()) check_Drops();
    }
}
