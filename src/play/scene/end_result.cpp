// How a level ends: the win once the goal is met and everything has landed,
// the out-of-shots test with its continue offer and the revive, the closing
// cutscenes, the result dialogs, the give-up from the pause dialog and the
// way back to the level map.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "engine/action/Actions.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/scene/Director.h"
#include "src/common/AdPlayer.h"
#include "src/common/AudioManager.h"
#include "src/common/PBGameSet.h"
#include "src/common/SceneFactory.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/play/board/Bubble.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameBox2dNode.h"
#include "src/play/rules/GameRevive.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr float kNoShotsWait = 0.5f;  // seconds the launcher must stay empty
constexpr int kContinueItem = 9;      // analytics item of a bought or watched continue
constexpr const char* kCutsceneName = "CustscenesAnimatiom";
constexpr int kCutsceneZ = 10;
constexpr int kWonMusic = 0;
constexpr int kFireworkSound = 64;
constexpr float kFireworks[] = {0.3f, 0.4f, 0.5f};
constexpr int kLostSound = 69;
constexpr int kDangerLoopSound = 36;

eng::RefPtr<eng::Armature> armature(const char* name) {
    const std::string file = std::string(name) + "/" + name + ".ExportJson";
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

}  // namespace

void GameScene::Check_is_gameOver() {
    end_.revivePending = false;
    // A last shot that brings more shots or runs an effect is not judged early.
    if (addShots_.adding || frame_.effectsRunning || !launcher_.queue.empty()) return;
    const bool falling = parts_.physics && parts_.physics->fallingCount() > 0;
    if (score_.goalReached && !falling) {
        stopPlay();
        if (!character_.witch) {
            end_.levelWon = true;
            EndCustscenes();
            return;
        }
        character_.witch->getAnimation()->setMovementEventCallFunc(
            [this](eng::Armature* a, eng::MovementEventType type, const std::string& name) {
                animationEvent_after_shengli(a, type, name);
            });
        return;
    }
    if (end_.noShotsPending) return;
    end_.noShotsPending = true;
    runAction(eng::Sequence::create(eng::DelayTime::create(kNoShotsWait),
                                    eng::CallFunc::create([this] { Check_no_shoot_ball(nullptr); })));
}

void GameScene::stopPlay() {
    start_.playRunning = false;
    start_.inputEnabled = false;
    if (parts_.settings) parts_.settings->setPlayLocked(true);
}

void GameScene::animationEvent_after_shengli(eng::Armature*, eng::MovementEventType type,
                                             const std::string& name) {
    if (type != eng::MovementEventType::LoopComplete || name != "shengli") return;
    character_.witch->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* a, eng::MovementEventType t, const std::string& n) {
            animationEvent_after_chongci(a, t, n);
        });
    playWitch("chongci");
}

void GameScene::animationEvent_after_chongci(eng::Armature*, eng::MovementEventType type,
                                             const std::string& name) {
    if (type != eng::MovementEventType::Complete || name != "chongci") return;
    character_.witch->getAnimation()->setMovementEventCallFunc(nullptr);
    end_.levelWon = true;
    EndCustscenes();
}

void GameScene::Check_no_shoot_ball(eng::Node*) {
    end_.noShotsPending = false;
    // The last shot may still be at work (a turn of the wheel sweeping it
    // clear, shots on their way, an effect): judge it again once that is over.
    if (!launcher_.queue.empty() || addShots_.adding || frame_.effectsRunning || flight_.wallCheckArmed)
        return;
    Check_Ghost_is_gameover();
    if (score_.goalReached) return;
    stopPlay();
    playWitch("shibai");
    delay_show_revive(nullptr);
}

void GameScene::delay_show_revive(eng::Node*) {
    const ColourCounts counts = ResultDialog::countColours(
        parts_.physics ? parts_.physics->colourTallies() : std::array<int, 5>{}, false);
    if (eng::RefPtr<GameRevive> offer =
            GameRevive::createBuy(board_.record.mode, score_.progress, board_.record.goalCount, counts, this))
        addChild(offer, GameRevive::kZOrder);
}

void GameScene::add_five_ball_and_lava() {
    Report_Item(kContinueItem);
    if (character_.witch) {
        character_.witch->getAnimation()->setMovementEventCallFunc(
            [this](eng::Armature*, eng::MovementEventType type, const std::string& name) {
                if (type != eng::MovementEventType::Complete || name != "xiuxian") return;
                character_.witch->getAnimation()->setMovementEventCallFunc(nullptr);
                playWitch("daiji");
            });
        playWitch("xiuxian");
    }
    Check_hitWalls();
    score_.goalReached = false;
    end_.revivePending = true;
    if (parts_.settings) parts_.settings->setPlayLocked(false);
    // Play runs again once the three bubbles are in the launcher.
    awaitContinueShots();
    add_ball(1, {0.f, 0.f});
    add_ball(2, {0.f, 0.f});
}

void GameScene::cancle_revive(const ColourCounts& counts) {
    end_.overCounts = counts;
    end_.levelWon = false;
    EndCustscenes();
}

void GameScene::EndCustscenes() {
    frame_.cutscenePlaying = true;
    ++frame_.cutscenes;
    if (end_.levelWon) {
        AudioManager::GetInstance()->playMusicByID(kWonMusic);
        for (float at : kFireworks)
            runAction(eng::Sequence::create(eng::DelayTime::create(at),
                                            eng::CallFunc::create([this] { playSound(kFireworkSound); })));
    } else {
        playSound(kLostSound);
    }
    eng::RefPtr<eng::Armature> scene = armature(end_.levelWon ? "UI_CGCG" : "UI_CGSB");
    if (!scene) {
        EndCutscenes_end();
        return;
    }
    scene->setName(kCutsceneName);
    scene->setPosition(W_ / 2.f, H_ / 2.f);
    addChild(scene, kCutsceneZ);
    scene->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature*, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) EndCutscenes_end();
        });
    scene->getAnimation()->playWithIndex(0);
}

void GameScene::EndCutscenes_end() {
    if (!frame_.cutscenePlaying) return;
    --frame_.cutscenes;
    frame_.cutscenePlaying = false;
    if (eng::Node* scene = getChildByName(kCutsceneName)) scene->removeFromParent();
    if (end_.levelWon) {
        delay_show_gamewin(nullptr);
        return;
    }
    pat_shake(false);
    AudioManager::GetInstance()->stopSoundByTag(kDangerLoopSound);
    showResultDialog(CGameOver::createOver(start_.level, end_.overCounts, this), CGameOver::kZOrder);
    AdPlayer::showIntersAd();
}

void GameScene::show_gamewin() {
    AdPlayer::showIntersAd();
    pat_shake(false);
    AudioManager::GetInstance()->stopSoundByTag(kDangerLoopSound);
    // Everything the win stores goes to the disk together.
    eng::RefPtr<CGameWin> win;
    GameStore::get().transaction([&] {
        const ColourCounts counts = ResultDialog::countColours(
            parts_.physics ? parts_.physics->colourTallies() : std::array<int, 5>{}, true);
        win = CGameWin::createWin(start_.level, score_.score, score_.stars, counts, this);
    });
    showResultDialog(win, CGameWin::kZOrder);
    Report_Level(start_.level, 1);
    // Building the dialog stored the win, which may have raised the highest level.
    const int highest = BubbleDataCenter::getInstance()->getLevelLock();
    if (start_.level < highest) Report_Level(highest, 2);
}

void GameScene::show_gameover() {
    if (auto* scene = dynamic_cast<eng::Armature*>(getChildByName(kCutsceneName))) {
        scene->getAnimation()->stop();
        scene->removeFromParent();
        frame_.cutscenePlaying = false;
        frame_.cutscenes = std::max(frame_.cutscenes - 1, 0);
    }
    pat_shake(false);
    AudioManager::GetInstance()->stopSoundByTag(kDangerLoopSound);
    stopPlay();
    const ColourCounts counts = ResultDialog::countColours(
        parts_.physics ? parts_.physics->colourTallies() : std::array<int, 5>{}, true);
    showResultDialog(CGameOver::createOver(start_.level, counts, this), CGameOver::kZOrder);
    Report_Level(start_.level, 0);
}

// The settings strip folds away behind it at once: the screen under a
// given-up level stays frozen, so its fold-in would never play.
void GameScene::showResultDialog(eng::RefPtr<eng::Node> dialog, int z) {
    if (!dialog) return;
    if (parts_.settings) parts_.settings->closeNow();
    addChild(dialog, z);
}

void GameScene::goToMap() { SceneFactory::open(SceneFactory::createMapScene()); }
