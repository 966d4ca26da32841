/*
 * Drives the running game one call per frame, reading its state and answering with queued touches.
 * Each look takes at most one step, in a fixed order: report an open result, lift a finger that is
 * down, close a dialog, answer a guide, and only then act on a still board. Acting means a tap on
 * an item, a tap on the swap button, or a touch down whose lift waits for the next call. Two flags
 * carried between calls, a finger down and a swap done, tell the next look where the current shot
 * stands.
 */
#include "src/sim/player/AutoPlayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/board/CCCalculate.h"
#include "src/play/items/GameBottom.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameRevive.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/NodeFinder.h"
#include "src/sim/player/CasualChooser.h"
#include "src/sim/player/ExpertChooser.h"
#include "src/sim/player/GuideAnswer.h"
#include "src/sim/player/ItemUse.h"
#include "src/sim/player/RewardPopUps.h"

namespace sim {

namespace {

constexpr const char* kSwapButton = "Image_shoot";
// A person waits for the board to come to rest after a shot.
constexpr float kRestSeconds = 0.5f;
// The screen's own delayed steps (the scroll after the pops) are given this
// long at most before the player goes on regardless.
constexpr float kLongestWait = 3.f;
constexpr float kFireRise = 300.f;
// The casual player's draws without a --seed.
constexpr int64_t kUnseeded = 1;

eng::EventDispatcher& events() { return eng::Director::getInstance().getEventDispatcher(); }

// Both phases are queued in one call, so a tap leaves nothing to finish on the next frame, unlike
// the touch of a shot.
void tap(eng::Vec2 at) {
    events().queueTouch(eng::TouchPhase::Began, 0, at);
    events().queueTouch(eng::TouchPhase::Ended, 0, at);
}

bool resultOpen(const GameScene& play) {
    return play.getChildByName(CGameWin::kName) || play.getChildByName(CGameOver::kName);
}

// A fire ball burns through whatever it meets: straight up through the middle.
ShotPlan fireShot(const GameScene& play) {
    // The touch lies 300 units above the launcher, in line with the direction (0, 1); no landing
    // cell or score is worked out.
    const eng::Vec2 from = play.launcherPoint();
    return {from + eng::Vec2{0.f, kFireRise}, {0.f, 1.f}, {}, 0, 0.f};
}

std::unique_ptr<ShotChooser> chooserOf(PlayerProfile profile, int64_t seed) {
    if (profile == PlayerProfile::Casual) return std::make_unique<CasualChooser>(seed);
    return std::make_unique<ExpertChooser>();
}

// Empty until setUpAutoPlayer or the first autoPlayerFrame fills it.
std::unique_ptr<AutoPlayer>& runningPlayer() {
    static std::unique_ptr<AutoPlayer> player;
    return player;
}

}  // namespace

AutoPlayer::AutoPlayer() : chooser_(std::make_unique<ExpertChooser>()) {}

AutoPlayer::AutoPlayer(std::unique_ptr<ShotChooser> chooser, bool items)
    : chooser_(std::move(chooser)), items_(items) {}

bool AutoPlayer::readyToShoot(const GameScene& play) const {
    const bool boardStill = !play.boardNode() || play.boardNode()->getNumberOfRunningActions() == 0;
    // Actions running on the screen hold the player back only until touchTimer passes 3: at 2 it
    // waits, at 3.1 it goes on. Actions on the board node have no such limit.
    const bool stepsDone =
        play.getNumberOfRunningActions() == 0 || play.frameState().touchTimer > kLongestWait;
    return play.isPlayRunning() && play.isInputEnabled() && play.shotSettled() && !play.isAddingShots() &&
           !play.launcher().queue.empty() && play.launcher().swapReady &&
           play.frameState().touchTimer > kRestSeconds && boardStill && stepsDone;
}

AutoPlayer::Decision AutoPlayer::decide(const GameScene& play) {
    const auto& queue = play.launcher().queue;
    if (queue.empty()) return {};
    const int kind = queue.front()->kind;
    if (kind == BubbleNum::Fire) return {fireShot(play), false};
    // The size test comes first, so queue[1] is read only when it exists. A shot that has already
    // had its swap is not offered another.
    const bool canSwap = queue.size() >= 2 && !CCCalculate::Check_is_shoot_item(kind) && !swapped_ &&
                         queue[1]->kind != BubbleNum::Fire;
    return chooser_->choose(play, canSwap);
}

void AutoPlayer::act(GameScene& play) {
    // Loading an item uses up this look; the shot is decided afresh on a later one.
    if (const int tag = ItemUse::itemToLoad(play, items_); tag >= 0 && play.gameBottom()->button(tag)) {
        tap(nodeCentre(*play.gameBottom()->button(tag)));
        return;
    }
    Decision d = decide(play);
    if (d.swap) {
        eng::Node* button = findVisibleNode(eng::Director::getInstance().getRunningScene(), kSwapButton);
        // Makes the next decide pass canSwap as false; without it the chooser could swap back and
        // forth and never shoot. The flag is cleared when the shot's finger lifts.
        swapped_ = true;
        if (button) {
            tap(nodeCentre(*button));
            return;
        }
    }
    // With no landing found the player still fires, so it does not stall on such a board.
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
    // The lift goes to the point of the touch down, and comes ahead of the closable dialogs so
    // that one opening in between does not delay it.
    if (touching_) {
        events().queueTouch(eng::TouchPhase::Ended, 0, touch_);
        touching_ = false;
        swapped_ = false;
        return false;
    }
    if (eng::Node* close = rewardDialogClose(scene)) {
        tap(nodeCentre(*close));
        return false;
    }
    if (eng::Node* close = findVisibleNode(scene, GameRevive::kCloseName)) {
        // A guide still open over the offer is answered first.
        if (!answerGuide(*game)) tap(nodeCentre(*close));
        return false;
    }
    // answerGuide taps as a side effect, so it is asked only once the board is ready, and act runs
    // only when no guide took the tap.
    if (readyToShoot(*game) && !answerGuide(*game)) act(*game);
    return false;
}

void setUpAutoPlayer(PlayerProfile profile, std::optional<int64_t> seed, bool items) {
    // Replaces an earlier player along with its flags and random state.
    runningPlayer() = std::make_unique<AutoPlayer>(chooserOf(profile, seed.value_or(kUnseeded)), items);
}

bool autoPlayerFrame() {
    std::unique_ptr<AutoPlayer>& player = runningPlayer();
    if (!player) player = std::make_unique<AutoPlayer>();
    return player->frame();
}

}  // namespace sim
