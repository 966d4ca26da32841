// The combo carried from shot to shot: its praise hints, one at a time, and
// the double-score mode of six hits in a row with its flash, bubbling pots
// and looping sound.
#include "engine/action/Actions.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/common/AudioManager.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "src/play/rules/PotTable.h"
#include "src/play/rules/TheBatControl.h"
#include "src/play/scene/GameScene.h"

namespace {

// The sixth hit in a row starts double score; hits two to five queue praise instead.
constexpr int kDoubleScoreCombo = 6;
constexpr int kDoubleScoreHint = 0;
constexpr int kLastPraise = 4;
constexpr int kLeaveAbove = 4;  // a miss after more hits than this leaves double score
constexpr int kDoubleHintZ = 24;
constexpr int kPraiseZ = 23;
constexpr int kPraiseSounds[] = {60, 61, 63, 62};  // hints 1..4
constexpr int kEnterSound = 35;
constexpr int kLoopSound = 36;
constexpr const char* kFlashPicture = "720_1040.png";
constexpr float kFlashSeconds = 0.4f;
constexpr int kFlashZ = 25;
constexpr int kBackdropZ = -1;  // just over the background, under the board
constexpr eng::Color3B kBackdropTint{50, 150, 210};
constexpr int kPotBubblesZ = 3;
constexpr float kPotBubblesY = 0.13375f;  // of H
constexpr int kHotZ = 4;
constexpr float kHotY = 0.09375f;  // of H

eng::RefPtr<eng::Armature> armature(const std::string& name) {
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(name + "/" + name + ".ExportJson");
    return eng::Armature::create(name);
}

void sound(int id, bool loop = false) { AudioManager::GetInstance()->playSoundByTag(id, loop); }

}  // namespace

// Rainbow, Fire and Magic shots carry the streak on even when match_.hit is false; another kind
// without a hit breaks it. The after-shot step must call this before it resets shotKind to -1, or
// those three kinds would no longer be recognised.
void GameScene::countCombo() {
    const int kind = flight_.shotKind;
    if (match_.hit || kind == BubbleNum::Rainbow || kind == BubbleNum::Fire || kind == BubbleNum::Magic)
        comb();
    else
        comb_false();
}

void GameScene::comb() {
    // While the flag is set, further calls leave the streak alone, so one shot cannot raise it
    // twice.
    if (combo_.counted) return;
    combo_.counted = true;
    const int c = ++score_.combo;
    // The exact match makes the mode start once per streak. Hit 2 queues hint 1 and hit 5 queues
    // hint 4; hit 7 falls through to the praise again and queues min(6, 4) = 4. A first hit queues
    // nothing.
    if (c == kDoubleScoreCombo)
        pat_shake(true);
    else if (c >= 2)
        combo_.hints.push_back(std::min(c - 1, kLastPraise));
}

void GameScene::comb_false() {
    // A shot that struck a boss with another colour makes its fairy mock the player.
    modeRules_->shotMissed();
    // Has to read the count before it is zeroed below. Five hits already pass this test, one short
    // of the six that start the mode, so the closing path must cope with nothing to close.
    if (score_.combo > kLeaveAbove) pat_shake(false);
    // The bats hear of the broken combo here (bats).
    bats_.control->comb_false();
    score_.combo = 0;
}

// Shows at most one hint per call. hintReady is taken here and given back when the hint's
// animation completes, so hints never overlap. Once the goal is reached the waiting ones are
// dropped.
void GameScene::limit_comb() {
    if (score_.goalReached) {
        combo_.hints.clear();
        return;
    }
    if (combo_.hints.empty() || !combo_.hintReady) return;
    combo_.hintReady = false;
    const int tag = combo_.hints.front();
    combo_.hints.pop_front();
    show_comb_by_tag(tag);
}

// Tags 1 to 4 are praise, each with its own sound. Any other tag, such as kDoubleScoreHint, gets
// the double-score armature and no sound here, since pat_shake has already played one.
void GameScene::show_comb_by_tag(int tag) {
    const bool praise = tag >= 1 && tag <= kLastPraise;
    if (praise) sound(kPraiseSounds[tag - 1]);
    eng::RefPtr<eng::Armature> hint = armature(praise ? "tishiyu" : "shuangbeifenshu_tishiyu");
    if (!hint) {
        // No animation will report completion in this case, so the turn is handed back at once;
        // otherwise the hints behind this one would wait forever.
        combo_.hintReady = true;
        return;
    }
    // Displays count from zero while praise tags count from one: tag 3 picks display 2.
    if (praise)
        if (eng::Bone* words = hint->getBone("Layer4")) words->changeDisplayWithIndex(tag - 1, true);
    hint->setPosition(W_ / 2.f, H_ / 2.f);
    addChild(hint, praise ? kPraiseZ : kDoubleHintZ);
    hint->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* a, eng::MovementEventType type, const std::string& id) {
            Hot_animationEvent(a, type, id);
        });
    hint->getAnimation()->playWithIndex(0, 0);
}

void GameScene::Hot_animationEvent(eng::Armature* hint, eng::MovementEventType type, const std::string&) {
    if (type != eng::MovementEventType::Complete) return;
    combo_.hintReady = true;
    hint->removeFromParent();
}

// Turning the mode on builds named nodes and starts a looping sound. Turning it off clears the
// flag at once and leaves the removal to pat_shake_deley_close.
void GameScene::pat_shake(bool on) {
    if (parts_.potBefore) parts_.potBefore->showDoublePanel(on);
    score_.doubleScore = on;
    if (!on) {
        runAction(eng::Sequence::create(eng::DelayTime::create(0.f),
                                        eng::CallFunc::create([this] { pat_shake_deley_close(); })));
        return;
    }
    eng::RefPtr<eng::Sprite> flash = eng::Sprite::create(kFlashPicture);
    if (flash) {
        flash->setScale(2.f);
        flash->setPosition(W_ / 2.f, H_ / 2.f);
        addChild(flash, kFlashZ);
        eng::Sprite* f = flash.get();
        // The callback stands before RemoveSelf, so the flash is still in the scene when All_white
        // gets its pointer.
        flash->runAction(eng::Sequence::create(eng::FadeOut::create(kFlashSeconds),
                                               eng::CallFunc::create([this, f] { All_white(f); }),
                                               eng::RemoveSelf::create()));
    }
    sound(kEnterSound);
    sound(kLoopSound, true);
    // The armatures share one name, which the closing step uses to find them again. Neighbouring
    // pots alternate between animations 0 and 1.
    for (int i = 0; i < pots::kCount; ++i) {
        eng::RefPtr<eng::Armature> bubbles = armature("xiaochu_paopao");
        if (!bubbles) break;
        bubbles->setName("xiaochu_paopao");
        bubbles->setPosition(pots::kCentreX[size_t(i)], kPotBubblesY * H_);
        addChild(bubbles, kPotBubblesZ);
        bubbles->getAnimation()->playWithIndex(i % 2);
    }
    if (parts_.potAfter) parts_.potAfter->start_shake();
    if (parts_.potBefore) parts_.potBefore->start_shake();
    // Joins the same queue as the praise, so it waits behind hints that have not been shown yet.
    combo_.hints.push_back(kDoubleScoreHint);
    if (eng::RefPtr<eng::Armature> hot = armature("hot")) {
        hot->setName("kbmsliz");
        hot->setPosition(W_ / 2.f, kHotY * H_);
        addChild(hot, kHotZ);
        hot->getAnimation()->playWithIndex(0);
    }
}

void GameScene::All_white(eng::Node*) {
    // The mode may have ended before the flash faded.
    if (!score_.doubleScore) return;
    if (eng::RefPtr<eng::Sprite> backdrop = eng::Sprite::create(kFlashPicture)) {
        backdrop->setName("blue_bg");
        backdrop->setColor(kBackdropTint);
        backdrop->setScale(2.f);
        backdrop->setPosition(W_ / 2.f, H_ / 2.f);
        addChild(backdrop, kBackdropZ);
    }
    if (eng::RefPtr<eng::Armature> glow = armature("kbms_2_1_01")) {
        glow->setName("kbms_2_1_01");
        glow->setPosition(W_ / 2.f, H_ / 2.f);
        addChild(glow, kBackdropZ);
        glow->getAnimation()->playWithIndex(0);
    }
}

// Finds the mode's nodes by name, so those that were never created are simply skipped.
void GameScene::pat_shake_deley_close() {
    for (const char* name : {"kbmsliz", "blue_bg", "kbms_2_1_01"})
        if (eng::Node* n = getChildByName(name)) n->removeFromParent();
    // A lookup yields one node, so each round removes one of the equally named armatures and the
    // next round finds another.
    for (int i = 0; i < pots::kCount; ++i)
        if (eng::Node* n = getChildByName("xiaochu_paopao")) n->removeFromParent();
    if (parts_.potAfter) parts_.potAfter->stop_shake();
    if (parts_.potBefore) parts_.potBefore->stop_shake(parts_.potAfter.get());
    AudioManager::GetInstance()->stopSoundByTag(kLoopSound);
}
