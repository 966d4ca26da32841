// Firing the current launcher bubble, the per-frame collision check of a
// shot in flight and the wheel's wall check. The flight itself is the
// bubble's own update; the landing lives in landing.cpp.
#include <cstdlib>

#include "engine/anim/Armature.h"
#include "engine/core/Expects.h"
#include "src/common/AudioManager.h"
#include "src/data/Overlay.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/items/ItemLoader.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/modes/WheelMode.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kShotSound = 1;
constexpr int kItemShotSound = 40;
constexpr int kSideWallSound = 5;
constexpr int kBounceSounds[] = {2, 3, 4};
constexpr int kWallSoundFrames = 30;
constexpr size_t kWallCounter = 1;  // FrameState::counters: the wall sound's pacing

void sound(int id) { AudioManager::GetInstance()->playSoundByTag(id); }

}  // namespace

void GameScene::gamelayer_shoot(eng::Vec2 direction) {
    launcher_.idleTimer = 0.f;
    comboShotFired();
    const bool hasShot = !launcher_.queue.empty();
    if (!score_.goalReached) {
        const bool item = hasShot && CCCalculate::Check_is_shoot_item(launcher_.queue.front()->kind);
        sound(item ? kItemShotSound : kShotSound);
        if (character_.witch) character_.witch->getAnimation()->play("xiuxian");
    }
    if (hasShot) {
        aim_.haloKind = -1;
        Bubble& shot = *launcher_.queue.front();
        items_.loader->fired(shot.kind);
        shot.stopAllActions();
        shot.setPosition(launcherPoint());
        shot.setScale(shot.baseScale);
        shot.scheduleUpdate();
        shot.shoot(direction);
        if (eng::Node* holder = launcher_.slots[0]) holder->removeAllChildren();
        frame_.shotInFlight = true;
    }
    advance_launcher();
}

void GameScene::Check_hit() {
    if (!frame_.shotInFlight) {
        flight_.firstFrame = true;
        return;
    }
    if (launcher_.queue.empty()) return;
    const int kind = launcher_.queue.front()->kind;
    if (kind == BubbleNum::Fire && flight_.firstFrame) {
        flight_.firstFrame = false;
        Check_CanSee_bubble_vt();
    }
    if (!score_.goalReached || kind == BubbleNum::Fire || kind == BubbleNum::Lava) check_collision();
}

void GameScene::check_collision() {
    OG_EXPECTS(!launcher_.queue.empty());
    Bubble& shot = *launcher_.queue.front();
    flight_.shotKind = shot.kind;
    if (shot.lives <= 0) {
        if (shot.kind == BubbleNum::Fire) fireBallDied();
        launcher_.queue.erase(launcher_.queue.begin());
        frame_.shotInFlight = false;
        return;
    }
    // Every shot but the fire ball lands by contact. The aim line always ends
    // on the surface outside the wheel (the ceiling row belongs to it), so its
    // target does not decide between the two routines.
    if (shot.kind != BubbleNum::Fire)
        check_by_side();
    else
        check_normal();
}

void GameScene::play_wall_sound(int n) {
    int& frames = frame_.counters[kWallCounter];
    if (frames < kWallSoundFrames) return;
    frames = 0;
    sound(n == 1 ? kSideWallSound : kBounceSounds[lrand48() % long(std::size(kBounceSounds))]);
}

bool GameScene::shotSettled() const {
    const bool falling = parts_.physics && parts_.physics->fallingCount() > 0;
    return !frame_.shotInFlight && !frame_.afterShot && drop_.fallQueue.empty() && !falling;
}

void GameScene::Check_hitWall() {
    if (flight_.wallCheckArmed) Check_hitWalls();
}

void GameScene::end_check_Hitwall() {
    flight_.wallCheckArmed = false;
    modeRules_->keepUpright();
    // What hung only from bubbles the turn swept out falls now, not at the
    // next touch: after the last shot there is none.
    if (isWheel()) check_Drops();
}

void GameScene::Check_hitWalls() {
    if (!isWheel()) return;
    modeRules_->keepUpright();
    bool removed = false;
    std::vector<CellKey> carriers;
    for (const auto& [key, bubble] : board_.map) {
        if (!Check_hit_wall(board_.grid.position(key.toCell()))) continue;
        // A bat carrier is handed to the bats instead of dying here (bats).
        if (bubble->overlay == Overlay::BatCarrier) {
            carriers.push_back(key);
            continue;
        }
        bubble->die();
        bubble->lives = 0;
        match_.erase.push_back(key.toCell());
        removed = true;
    }
    batsTakeFromWall(carriers);
    // The drop pass runs first, so what the walls just killed still holds
    // its neighbours up until the next pass.
    if (removed) check_Drops();
    Check_m_erasr_vt();
}

bool GameScene::Check_hit_wall(eng::Vec2 boardPos) const {
    return WheelMode::beyondBorders(GetPosFromBackAngle(boardPos) + board_.parent->getPosition(), W_, H_,
                                    cell());
}
