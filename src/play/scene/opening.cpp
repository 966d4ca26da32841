// The level's opening, from the first frame to open play. Each step starts
// when the one before ends: the fast scroll, the mode banner, the item
// introduction of the level, the start boosters, the gathering of the
// launcher, the potion presentations, then StartGame and input.
#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/common/AudioManager.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/LevelMode.h"
#include "src/play/board/Bubble.h"
#include "src/play/items/ItemIntro.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/scene/GameScene.h"

namespace {

constexpr int kBannerSound = 71;
constexpr int kGatheringSound = 37;
constexpr int kPlayMusic = 2;
constexpr int kBannerZ = 10;
constexpr int kGatheringZ = 5;
constexpr float kGatheringScale = 1.5f;
constexpr float kGatheringSeconds = 1.3f;
constexpr float kBatsDelay = 0.1f;

// A row's place in kBanners is the mode number that selects it, so a new mode's row must go at the
// index equal to its number.
struct Banner {
    const char* name;
    const char* file;
};
// The banner of each mode: classic, save, wheel, hit.
constexpr Banner kBanners[] = {{"SJDBXX", "SJDBXX/SJDBXX.ExportJson"},
                               {"ZJXDW", "ZJXDW/ZJXDW.ExportJson"},
                               {"JJXJL", "JJXJL/JJXJL.ExportJson"},
                               {"xmjl", "xmjl/xmjl.ExportJson"}};

// The file is registered first because create looks the armature up by name. The result can be
// null; both callers test for that, so a missing animation does not stop the opening.
eng::RefPtr<eng::Armature> armature(const char* name, const char* file) {
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(file);
    return eng::Armature::create(name);
}

void sound(int id) { AudioManager::GetInstance()->playSoundByTag(id); }

}  // namespace

void GameScene::playBGmusic() { AudioManager::GetInstance()->playMusicByID(kPlayMusic); }

// With spark rain the fast scroll is skipped and the step ends within the same call. Otherwise the
// board moves at the opening speed, and endOpeningScroll runs after the number of seconds
// check_poplayer_times returns.
void GameScene::openingScroll() {
    step("openingScroll");
    if (start_.sparkRain) {
        endOpeningScroll();
        return;
    }
    scroll_.speed = ScrollState::kOpeningSpeed;
    check_poplayer();
    runAction(eng::Sequence::create(eng::DelayTime::create(check_poplayer_times()),
                                    eng::CallFunc::create([this] { endOpeningScroll(); })));
}

// Both paths of openingScroll come through here, so the normal speed is set before the banner
// whether or not the fast scroll ran.
void GameScene::endOpeningScroll() {
    scroll_.speed = ScrollState::kSpeed;
    show_mode_banner();
}

void GameScene::show_mode_banner() {
    step("show_mode_banner");
    sound(kBannerSound);
    const int mode = board_.record.mode;
    // The mode is the index into the table: 3 picks the xmjl row, while -1 or 4 lies outside the
    // four rows and falls back to the Classic one.
    const Banner& b = kBanners[mode >= 0 && mode < int(std::size(kBanners)) ? mode : LevelMode::Classic];
    opening_.banner = armature(b.name, b.file);
    // Without an armature no Complete event would come, so the opening goes on at once. The return
    // stands before the cutscene count is raised, which leaves nothing to undo.
    if (!opening_.banner) {
        afterBanner();
        return;
    }
    // The count and the flag are raised here and put back in the Complete handler. Another way of
    // ending the banner would have to reset both too, or a cutscene would still count as playing.
    ++frame_.cutscenes;
    frame_.cutscenePlaying = true;
    opening_.banner->setName("CustscenesAnimatiom");
    opening_.banner->setPosition(W_ / 2.f, H_ / 2.f);
    addChild(opening_.banner, kBannerZ);
    opening_.banner->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* banner, eng::MovementEventType type, const std::string&) {
            // Other movement events arrive here as well; acting on them would end the banner early
            // and could lower the count more than once.
            if (type != eng::MovementEventType::Complete) return;
            --frame_.cutscenes;
            frame_.cutscenePlaying = false;
            banner->removeFromParent();
            opening_.banner = nullptr;
            afterBanner();
        });
    opening_.banner->getAnimation()->play("CustscenesAnimatiom");
}

void GameScene::afterBanner() {
    step("afterBanner");
    playBGmusic();
    board_.surface = board_.reached;
    if (ItemIntro::pendingFor(start_.level)) {
        Item_unlock_presentation();
        return;
    }
    Ready_game();
}

// use_lave runs on every path, then the first booster found wins: with spark rain and boosts[0]
// both set, use_addtenball is not called here. Either booster returns before Cohesion_ball,
// leaving the step just called to carry the opening on.
void GameScene::Ready_game() {
    step("Ready_game");
    use_lave();
    if (start_.sparkRain) {
        use_Sparksrain();
        return;
    }
    if (start_.boosts[0]) {
        use_addtenball();
        return;
    }
    check_poplayer();
    Cohesion_ball();
}

void GameScene::Cohesion_ball() {
    step("Cohesion_ball");
    sound(kGatheringSound);
    opening_.gathering = armature("qigeqiu", "qigeqiu/qigeqiu.ExportJson");
    if (opening_.gathering) {
        opening_.gathering->setScale(kGatheringScale);
        opening_.gathering->setPosition(W_ / 2.f, kLauncherYFactor * H_);
        addChild(opening_.gathering, kGatheringZ);
        opening_.gathering->getAnimation()->setMovementEventCallFunc(
            [this](eng::Armature* gathering, eng::MovementEventType type, const std::string&) {
                if (type != eng::MovementEventType::Complete) return;
                gathering->removeFromParent();
                opening_.gathering = nullptr;
            });
        opening_.gathering->getAnimation()->playWithIndex(0);
    }
    // This timer, not the animation, moves the opening on: End_Cohesion_ball comes after 1.3
    // seconds even if the armature is missing or its Complete event comes at another time.
    runAction(eng::Sequence::create(eng::DelayTime::create(kGatheringSeconds),
                                    eng::CallFunc::create([this] { End_Cohesion_ball(); })));
}

// The launcher is made ready first in every case. At most one presentation then starts from here,
// the extended preview taking precedence over the aim assist.
void GameScene::End_Cohesion_ball() {
    step("End_Cohesion_ball");
    launcherReady();
    if (start_.extendedPreview) {
        Start_Oracle();
        return;
    }
    if (start_.aimAssist) {
        Start_aim();
        return;
    }
    End_all_other_item();
}

void GameScene::launcherReady() {
    showLauncherSlots(true);
    if (eng::Node* holder = launcher_.slots[0]) holder->removeAllChildren();
    change_halo();
    std::vector<eng::RefPtr<Bubble>>& queue = launcher_.queue;
    for (size_t i = 0; i < queue.size() && i < 2; ++i) queue[i]->setVisible(true);
    if (queue.size() > 2) {
        // Without the extended preview the third bubble is shrunk to nothing, not hidden, so
        // whatever brings it up must restore its scale; setting it visible is not enough.
        if (start_.extendedPreview)
            queue[2]->setVisible(true);
        else
            queue[2]->setScale(0.f);
    }
}

void GameScene::End_all_other_item() {
    step("End_all_other_item");
    ThreeEye_check_seen();
    startGameBefore();
}

void GameScene::startGameBefore() {
    step("startGameBefore");
    StartGame();
    if (start_.boosts[2]) {
        // The sprite booster's butterfly enables input when it has flown.
        Start_ButterflyElf();
        return;
    }
    // Input is decided last, after StartGame has set the board up, and stays closed while the mode
    // rules hold the touch.
    start_.inputEnabled = !modeRules_->holdsTouch();
}

void GameScene::StartGame() {
    step("StartGame");
    FBguide();
    place_boss();
    setSettingsTouch(true);
    check_Drops();
    End_shoot_check();
    check_poplayer();
    if (!isWheel()) Check_Side_Vt();
    show_ball();
    // reachGoal does nothing while this is false, so a goal reported by the passes above is not
    // completed from there. Setting it earlier would let the level finish in the middle of its
    // setup.
    start_.playRunning = true;
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kBatsDelay), eng::CallFunc::create([this] { bats_take_places(); }),
        eng::DelayTime::create(kBatsDelay), eng::CallFunc::create([this] { bats_take_places(); })));
}
