// The level's goal: the mode rules' count and checks, the completion show
// that locks the board, and the bonus shots that throw every remaining
// launcher bubble into the pots for points.
#include <algorithm>
#include <string>

#include "engine/action/Actions.h"
#include "engine/action/Repeat.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/common/PBGameSet.h"
#include "src/play/board/Bubble.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kGoalShowZ = 25;
constexpr int kGoalSound = 66;
constexpr const char* kFlashPicture = "720_1040.png";
// Below kGoalShowZ, so the flash fades out behind the completion show.
constexpr int kFlashZ = 10;
constexpr float kFlashScale = 2.f;
constexpr float kFlashSeconds = 0.4f;
constexpr int kShootLightZ = 1;
constexpr float kShootLightScale = 1.5f;
constexpr float kBonusShotGap = 0.2f;  // seconds between two bonus shots

// The file is registered first so that create can find the name; "shoot" would load
// "shoot/shoot.ExportJson". Callers must handle a null result.
eng::RefPtr<eng::Armature> armature(const char* name) {
    const std::string file = std::string(name) + "/" + name + ".ExportJson";
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

}  // namespace

void GameScene::check_target() { modeRules_->checkGoal(); }

// Check_no_shoot_ball also calls this just before it reads score_.goalReached, so a goal that this
// check finds met is not judged a loss.
void GameScene::Check_Ghost_is_gameover() { modeRules_->checkGoalEachFrame(); }

// Missing art skips only its own picture; the goal still completes and the board still locks.
void GameScene::completeGoal() {
    if (eng::RefPtr<eng::Armature> show = armature("wanchengmubiao")) {
        show->setName("wanchengmubiao");
        show->setPosition(W_ / 2.f, H_ / 2.f);
        addChild(show, kGoalShowZ);
        show->getAnimation()->setMovementEventCallFunc(
            [](eng::Armature* a, eng::MovementEventType type, const std::string&) {
                if (type == eng::MovementEventType::Complete) a->removeFromParent();
            });
        show->getAnimation()->playWithIndex(0);
    }
    playSound(kGoalSound);
    if (eng::RefPtr<eng::Sprite> flash = eng::Sprite::create(kFlashPicture)) {
        flash->setScale(kFlashScale);
        flash->setPosition(W_ / 2.f, H_ / 2.f);
        addChild(flash, kFlashZ);
        flash->runAction(
            eng::Sequence::create(eng::FadeOut::create(kFlashSeconds), eng::RemoveSelf::create()));
    }

    end_.goalDoneOnce = true;
    modeRules_->goalCompleted();

    // From here on dropBall stops collecting bat carriers, and Check_is_gameOver takes the winning
    // path once the launcher is empty and nothing is falling.
    score_.goalReached = true;
    lockShotCounter();
    launcher_.swapReady = false;
    start_.inputEnabled = false;
    if (parts_.settings) parts_.settings->setPlayLocked(true);

    // The flying shot is still at the front of the queue. Left there, it would be counted and
    // thrown again as a bonus shot.
    if (frame_.shotInFlight && !launcher_.queue.empty()) {
        frame_.shotInFlight = false;
        launcher_.queue.front()->die();
        launcher_.queue.erase(launcher_.queue.begin());
    }
    back_use_item_ball();

    // animationEvent_after_shengli waits for a loop of this movement to end before the win goes
    // on, so the name must match there.
    playWitch("shengli");
    shoot_all_balls();
}

void GameScene::playWitch(const char* movement) {
    if (character_.witch) character_.witch->getAnimation()->play(movement);
}

void GameScene::shoot_all_balls() {
    if (!launcher_.queue.empty()) shoot_allBall_light();
    const unsigned n = unsigned(launcher_.queue.size());
    end_.bonusShooting = true;
    auto done = eng::CallFunc::create([this] { has_shoot_all_balls(nullptr); });
    if (n == 0) {
        runAction(done);
        return;
    }
    auto one = eng::Sequence::create(eng::DelayTime::create(kBonusShotGap),
                                     eng::CallFunc::create([this] { shoot_allBall(nullptr); }));
    runAction(eng::Sequence::create(eng::Repeat::create(one, n), done));
}

void GameScene::shoot_allBall_light() {
    // A further round calls this again while the light is still up; the name prevents a second one
    // and lets has_shoot_all_balls remove it.
    if (getChildByName("shoot_light")) return;
    eng::RefPtr<eng::Armature> light = armature("kuangbaomoshi_fasheqi_jieshu");
    if (!light) return;
    light->setName("shoot_light");
    light->setScale(kShootLightScale);
    light->setPosition(W_ / 2.f, kLauncherYFactor * H_);
    addChild(light, kShootLightZ);
    light->getAnimation()->playWithIndex(0);
}

void GameScene::shoot_allBall(eng::Node*) {
    if (launcher_.queue.empty()) return;
    // This reference keeps the shot alive after it leaves the queue.
    eng::RefPtr<Bubble> shot = launcher_.queue.front();
    gamelayer_shoot();
    // Thrown at once: the physics carries it up and into a pot.
    shot->stop_shoot();
    frame_.shotInFlight = false;
    dropBall_last(shot.get());
    auto& queue = launcher_.queue;
    // Searched for rather than assumed to be in front, in case the calls above have changed the
    // queue.
    if (auto it = std::find(queue.begin(), queue.end(), shot); it != queue.end()) queue.erase(it);
}

// Bubbles that joined the queue during the round get a round of their own: if two are left after
// three throws, two more follow. The counter goes to zero and the light goes out only once the
// queue is empty.
void GameScene::has_shoot_all_balls(eng::Node*) {
    end_.bonusShooting = false;
    if (!launcher_.queue.empty()) {
        shoot_all_balls();
        return;
    }
    Change_shoot_num(0);
    if (eng::Node* light = getChildByName("shoot_light")) light->removeFromParent();
}
