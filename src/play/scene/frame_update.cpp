// The main loop of play: the play screen's per-frame update, in its fixed
// order, and the dimming masks it keeps in step with their counts.
#include "src/common/PlayOnlineClock.h"
#include "src/play/board/Bubble.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/scene/GameScene.h"

namespace {

// Runs one frame of play as a fixed list of steps, passing each name to an optional observer just
// before the step. update does the work that goes on in any state and calls runningSteps only
// while start_.playRunning is set. There the fall queue is served first, then the game-over
// checks, then the shot in flight. The observer is a single static, so all scenes share it.
std::function<void(const char*)>& observer() {
    static std::function<void(const char*)> fn;
    return fn;
}

}  // namespace

void GameScene::setStepObserver(std::function<void(const char*)> fn) { observer() = std::move(fn); }

void GameScene::step(const char* name) {
    if (observer()) observer()(name);
}

void GameScene::update(float dt) {
    if (!warmUp_.built) {
        step("warmUpPools");
        warmUpPools();
    }
    if (launcher_.queue.empty()) {
        step("removeShootLight");
        if (eng::Node* light = getChildByName("shoot_light")) light->removeFromParent();
    }
    step("updateAllBlack");
    updateAllBlack();
    step("touchTimer");
    frame_.touchTimer += dt;
    step("Countdown");
    Countdown(dt);
    if (parts_.physics) {
        step("check_drop_into");
        parts_.physics->check_drop_into();
        // This sits outside the playRunning test, so bubbles already falling keep moving when play
        // is not running.
        if (parts_.physics->fallingCount() > 0) {
            step("updateBoxSprite");
            parts_.physics->updateBoxSprite(dt);
        }
    }
    if (start_.playRunning) runningSteps(dt);
}

void GameScene::runningSteps(float dt) {
    step("Item_rand_shake");
    Item_rand_shake(dt);
    step("Tishi_change_ball_action");
    Tishi_change_ball_action(dt);
    step("Update_Score_bar");
    Update_Score_bar();
    step("Unite_Fall_ball");
    Unite_Fall_ball();
    step("AfterUnite_Fall_ball");
    // Must follow Unite_Fall_ball, so the frame that empties the queue can also run the drop
    // check.
    AfterUnite_Fall_ball();
    step("limit_comb");
    limit_comb();
    step("frameCounters");
    // One tick per running frame; play_wall_sound stays silent until its counter reaches 30, then
    // sets it back to 0.
    for (int& counter : frame_.counters) ++counter;
    step("Show_pot_score");
    if (parts_.potBefore)
        parts_.potBefore->Show_pot_score(parts_.physics ? int(parts_.physics->fallingCount()) : 0);
    step("Check_Ghost_is_gameover");
    Check_Ghost_is_gameover();
    step("Check_is_gameOver");
    Check_is_gameOver();
    step("Check_Flying_bat");
    Check_Flying_bat();
    step("markAfterShot");
    // Marked before Check_hit, which can clear shotInFlight in this same frame; marked later, a
    // shot that ended at once would be missed.
    if (frame_.shotInFlight) frame_.afterShot = true;
    step("rememberLastShot");
    // Also taken before Check_hit, because check_collision erases a spent shot from the front of
    // the queue.
    if (!launcher_.queue.empty()) launcher_.lastShot = launcher_.queue.front();
    step("Check_hit");
    Check_hit();
    step("Check_hitWall");
    Check_hitWall();
    step("Check_After_shoot");
    Check_After_shoot();
}

void GameScene::updateAllBlack() {
    parts_.masks[0]->setVisible(frame_.darkening > 0);
    if (frame_.darkening <= 0) frame_.effectsRunning = false;
    parts_.masks[1]->setVisible(frame_.cutscenes > 0);
}

// A count rather than a flag: two overlapping effects raise it to 2, and the mask stays until both
// have called the off method.
void GameScene::LightIngAll_black() { ++frame_.darkening; }

void GameScene::LightIngAll_black_off() { --frame_.darkening; }

// The online reward's countdown runs on in play, opening the reward at a quiet moment.
void GameScene::Countdown(float dt) { PlayOnlineClock::tick(*this, dt, isPlayRunning() && shotSettled()); }
