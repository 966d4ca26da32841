#include "src/sim/player/AutoPlayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameRevive.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/NodeFinder.h"

namespace sim {

namespace {

constexpr const char* kSwapButton = "Image_shoot";
// A person waits for the board to come to rest after a shot.
constexpr float kRestSeconds = 0.5f;
// The screen's own delayed steps (the scroll after the pops) are given this
// long at most before the player goes on regardless.
constexpr float kLongestWait = 3.f;
constexpr float kFireRise = 300.f;

eng::EventDispatcher& events() { return eng::Director::getInstance().getEventDispatcher(); }

void tap(eng::Vec2 at) {
    events().queueTouch(eng::TouchPhase::Began, 0, at);
    events().queueTouch(eng::TouchPhase::Ended, 0, at);
}

bool resultOpen(const GameScene& play) {
    return play.getChildByName(CGameWin::kName) || play.getChildByName(CGameOver::kName);
}

// A fire ball burns through whatever it meets: straight up through the middle.
ShotPlan fireShot(const GameScene& play) {
    const eng::Vec2 from = play.launcherPoint();
    return {from + eng::Vec2{0.f, kFireRise}, {0.f, 1.f}, {}, 0, 0.f};
}

}  // namespace

bool AutoPlayer::readyToShoot(const GameScene& play) const {
    const bool boardStill = !play.boardNode() || play.boardNode()->getNumberOfRunningActions() == 0;
    const bool stepsDone =
        play.getNumberOfRunningActions() == 0 || play.frameState().touchTimer > kLongestWait;
    return play.isPlayRunning() && play.isInputEnabled() && play.shotSettled() && !play.isAddingShots() &&
           !play.launcher().queue.empty() && play.launcher().swapReady &&
           play.frameState().touchTimer > kRestSeconds && boardStill && stepsDone;
}

AutoPlayer::Decision AutoPlayer::decide(const GameScene& play) {
    Decision d;
    const auto& queue = play.launcher().queue;
    if (queue.empty()) return d;
    const int kind = queue.front()->kind;
    if (kind == BubbleNum::Fire) {
        d.shot = fireShot(play);
        return d;
    }
    const ShotPlanner planner(play);
    d.shot = planner.best(kind, tieBreak_);
    const bool canSwap = queue.size() >= 2 && !CCCalculate::Check_is_shoot_item(kind) && !swapped_ &&
                         queue[1]->kind != BubbleNum::Fire;
    if (!canSwap) return d;
    std::optional<ShotPlan> next = planner.best(queue[1]->kind, tieBreak_);
    const float now = d.shot ? d.shot->score : -1e9f;
    if (next && next->score > now + kSwapMargin) {
        d.swap = true;
        d.shot = next;
    }
    return d;
}

void AutoPlayer::act(GameScene& play) {
    Decision d = decide(play);
    if (d.swap) {
        eng::Node* button = findVisibleNode(eng::Director::getInstance().getRunningScene(), kSwapButton);
        swapped_ = true;
        if (button) {
            tap(nodeCentre(*button));
            return;
        }
    }
    if (!d.shot) d.shot = fireShot(play);
    touch_ = d.shot->touch;
    events().queueTouch(eng::TouchPhase::Began, 0, touch_);
    touching_ = true;
}

bool AutoPlayer::frame() {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    GameScene* game = scene ? GameScene::running() : nullptr;
    if (!game) return false;
    if (resultOpen(*game)) return true;
    if (touching_) {
        events().queueTouch(eng::TouchPhase::Ended, 0, touch_);
        touching_ = false;
        swapped_ = false;
        return false;
    }
    if (eng::Node* close = findVisibleNode(scene, GameRevive::kCloseName)) {
        tap(nodeCentre(*close));
        return false;
    }
    if (readyToShoot(*game)) act(*game);
    return false;
}

bool autoPlayerFrame() {
    static AutoPlayer player;
    return player.frame();
}

}  // namespace sim
