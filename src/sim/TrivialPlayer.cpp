/*
 * Plays by queueing touches, one decision per call of trivialPlayerFrame. The checks run in a
 * fixed order: result dialog, a touch still to be lifted, the continue offer, then a new shot.
 * What has to last between calls, the generator and the pending touch, sits in one static Player.
 * A shot is aimed at a random choice among the points that targets collects.
 */
#include "src/sim/TrivialPlayer.h"

#include <random>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/board/GameScene.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameRevive.h"
#include "src/sim/NodeFinder.h"

namespace sim {

namespace {

constexpr unsigned kSeed = 7;
constexpr float kAboveLauncher = 80.f;  // pixels: nearer cells are not aimed at

struct Player {
    std::minstd_rand random{kSeed};
    bool touching = false;  // a began was sent; the ended follows next frame
    eng::Vec2 aim;
};

// Lives as long as the program, so the random sequence carries on from one level to the next
// instead of starting again.
Player& player() {
    static Player p;
    return p;
}

eng::EventDispatcher& events() { return eng::Director::getInstance().getEventDispatcher(); }

void tap(eng::Vec2 at) {
    events().queueTouch(eng::TouchPhase::Began, 0, at);
    events().queueTouch(eng::TouchPhase::Ended, 0, at);
}

eng::Vec2 screenOf(const GameScene& play, eng::Vec2 cell) {
    eng::Vec2 p = CCCalculate::Enter_pos_Back_pos(cell);
    // On a wheel board the cell's position is turned first; the board node's offset is added last
    // in both cases.
    if (play.isWheel()) p = play.GetPosFromBackAngle(p);
    return p + play.boardNode()->getPosition();
}

// Free cells next to a bubble of `colour`, on screen above the launcher.
std::vector<eng::Vec2> targets(const GameScene& play, int colour) {
    std::vector<eng::Vec2> out;
    const float floor = play.launcherPoint().y + kAboveLauncher;
    for (const auto& [key, bubble] : play.board().map) {
        if (bubble->kind != colour) continue;
        for (eng::Vec2 cell : CCCalculate::GetRoundPosVt(key.toCell())) {
            if (play.board().map.count(CellKey::of(cell))) continue;
            const eng::Vec2 at = screenOf(play, cell);
            // A free cell beside two matching bubbles is added twice, which makes it twice as
            // likely to be picked.
            if (at.y > floor && play.isAimTouch(at)) out.push_back(at);
        }
    }
    return out;
}

bool readyToShoot(const GameScene& play) {
    return play.isPlayRunning() && play.isInputEnabled() && play.shotSettled() && !play.isAddingShots() &&
           !play.launcher().queue.empty() && play.frameState().touchTimer > 0.5f;
}

void shoot(GameScene& play, Player& p) {
    // front() needs a queue that is not empty, which readyToShoot has checked.
    std::vector<eng::Vec2> options = targets(play, play.launcher().queue.front()->kind);
    if (options.empty()) {
        // No bubble of that colour: any spot straight above will do.
        const eng::Vec2 from = play.launcherPoint();
        // The remainder is 0 to 199, so x lands from 100 left to 99 right of the launcher. The
        // cast to int comes before the subtraction because the generator's numbers are unsigned
        // and would wrap below zero.
        options.push_back({from.x + float(int(p.random() % 200) - 100), from.y + 400.f});
    }
    // There is at least one option by now, so the remainder is never taken by zero.
    p.aim = options[p.random() % options.size()];
    events().queueTouch(eng::TouchPhase::Began, 0, p.aim);
    p.touching = true;
}

}  // namespace

bool trivialPlayerFrame() {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    if (!scene) return false;
    GameScene* play = GameScene::running();
    if (!play) return false;
    if (play->getChildByName(CGameWin::kName) || play->getChildByName(CGameOver::kName)) return true;
    Player& p = player();
    // The lift goes to the same point as the press, and nothing else is done in that call.
    if (p.touching) {
        events().queueTouch(eng::TouchPhase::Ended, 0, p.aim);
        p.touching = false;
        return false;
    }
    // Tested before aiming, so no shot starts while the offer shows. tap queues press and release
    // together and leaves `touching` alone.
    if (eng::Node* close = findVisibleNode(scene, GameRevive::kCloseName)) {
        tap(nodeCentre(*close));
        return false;
    }
    if (readyToShoot(*play)) shoot(*play, p);
    return false;
}

}  // namespace sim
