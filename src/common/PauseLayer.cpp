/*
 * Builds the pause dialog and carries it from freeze to exit. The first time it enters a scene it
 * pauses the scheduler and the action manager, keeps the two lists of what was paused, and takes
 * its own nodes back out so that it can still animate. The resume button and resumePlay then thaw
 * those lists, while the exit button calls the stored give-up hook and leaves them paused. All of
 * these pass through leave(), so the first one to get there decides how the dialog ends.
 */
#include "src/common/PauseLayer.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/sched/Scheduler.h"
#include "engine/ui/Helper.h"
#include "src/common/AdPlayer.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogOwl.h"
#include "src/common/DialogShell.h"
#include "src/data/BubbleDataCenter.h"

using eng::ui::TouchEventType;
using eng::ui::Widget;

namespace {

PauseLayer::GiveUp& giveUpSlot() {
    static PauseLayer::GiveUp giveUp;
    return giveUp;
}

}  // namespace

eng::RefPtr<PauseLayer> PauseLayer::create() {
    eng::RefPtr<PauseLayer> layer(new PauseLayer());
    return layer->init() ? layer : nullptr;
}

PauseLayer* PauseLayer::pause_game(eng::Node* screen) {
    if (!screen) return nullptr;
    AdPlayer::showIntersAd();
    eng::RefPtr<PauseLayer> dialog = create();
    if (!dialog) return nullptr;
    screen->addChild(dialog, kScreenZ, kName);
    return dialog.get();
}

void PauseLayer::setGiveUp(GiveUp giveUp) { giveUpSlot() = std::move(giveUp); }

bool PauseLayer::init() {
    setName(kName);
    eng::Node* root = DialogShell::addLayout(*this, kLayoutFile);
    // A missing layout does not fail the dialog: it still freezes the screen, the widget pointers
    // stay null, and resumePlay remains able to thaw it.
    if (!root) return true;
    using eng::ui::Helper;
    panel_ = Helper::seekNodeByName(root, "Panel_1");
    resumeButton_ = DialogShell::wireButton(Helper::seekWidgetByName(root, "Button_Resume"),
                                            [this](Widget* w, TouchEventType t) { resume_game(w, t); });
    if (resumeButton_) BubbleDataCenter::customAnimationPlay4(this, resumeButton_);
    exitButton_ = DialogShell::wireButton(Helper::seekWidgetByName(root, "Button_exit"),
                                          [this](Widget* w, TouchEventType t) { exit_game(w, t); });
    return true;
}

void PauseLayer::onEnter() {
    eng::Layer::onEnter();
    // The freeze happens once per dialog. A second enter would overwrite both lists, and with them
    // the record of what has to be thawed.
    if (frozen_) return;
    frozen_ = true;
    freezeScreen();
    runAction(eng::CallFunc::create([this] { wobbleButtons(); }));
    owl_ = DialogOwl::perchOn(panel_, kOwlZ, {0.f, kOwlLift});
}

void PauseLayer::freezeScreen() {
    pausedTargets_ = scheduler().pauseAllTargetsWithMinPriority(eng::Scheduler::kPriorityNonSystemMin);
    pausedActions_ = actionManager().pauseAllRunningActions();
    // This must follow both pauses, since they also catch the dialog itself.
    thawOwn(*this);
}

void PauseLayer::thawOwn(eng::Node& node) {
    // A node is resumed only if the freeze had caught it, and its entry is erased so that
    // thawScreen does not resume it a second time.
    if (pausedTargets_.erase(&node)) scheduler().resumeTarget(&node);
    auto it = std::find(pausedActions_.begin(), pausedActions_.end(), &node);
    if (it != pausedActions_.end()) {
        pausedActions_.erase(it);
        actionManager().resumeTarget(&node);
    }
    for (const eng::RefPtr<eng::Node>& child : node.getChildren()) thawOwn(*child);
}

void PauseLayer::wobbleButtons() {
    // One wobble per button: the resume button's starts again from its beginning.
    for (Widget* button : {resumeButton_, exitButton_}) {
        if (!button) continue;
        button->stopAllActions();
        BubbleDataCenter::customAnimationPlay4(this, button);
    }
}

void PauseLayer::thawScreen() {
    scheduler().resumeTargets(pausedTargets_);
    actionManager().resumeTargets(pausedActions_);
    pausedTargets_.clear();
    pausedActions_.clear();
}

// The order matters: leave() comes last so that only a touch that really acts uses up the single
// exit, and a touch after leaving never reaches ButtonClick.
bool PauseLayer::actsOn(TouchEventType type) { return !leaving_ && ButtonClick::acts(type) && leave(); }

bool PauseLayer::leave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void PauseLayer::resume_game(Widget*, TouchEventType type) {
    if (actsOn(type)) thawAndGo();
}

void PauseLayer::resumePlay() {
    if (leave()) thawAndGo();
}

void PauseLayer::thawAndGo() {
    // The sequence runs on the dialog, which thawOwn left unfrozen, so it can play while the rest
    // of the screen is still paused.
    runAction(eng::Sequence::create(eng::CallFunc::create([this] { thawScreen(); }),
                                    eng::DelayTime::create(kRemoveDelay), eng::RemoveSelf::create()));
}

void PauseLayer::exit_game(Widget*, TouchEventType type) {
    if (!actsOn(type)) return;
    AdPlayer::showIntersAd();
    // The hook may take the dialog off the screen, so this reference keeps the object alive until
    // removeFromParent has returned.
    eng::RefPtr<eng::Node> keep(this);
    // GameScene::show_gameover, reached through the hook the play screen sets.
    if (eng::Node* screen = getParent(); screen && giveUpSlot()) giveUpSlot()(*screen);
    removeFromParent();
}
