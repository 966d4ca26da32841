/*
 * Runs a settings panel that folds out from a gear button and holds the music, sound and exit
 * buttons. init loads the layout, findWidgets connects its widgets, and the touch handlers all ask
 * actsOn first, which joins the two lock flags with the button click. The animated moves go
 * through fold, which keeps open_, the timeline and the layout's touch catching in step. The
 * switch states themselves live in AudioManager; this layer only shows and flips them.
 */
#include "src/common/PBGameSet.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/AudioManager.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogShell.h"
#include "src/common/PauseLayer.h"
#include "src/common/SceneFactory.h"
#include "src/data/BubbleDataCenter.h"

using eng::ui::TouchEventType;
using eng::ui::Widget;

namespace {

// A missing button or logo is passed over, so the switch works even when the layout has no picture
// for it.
void showSwitch(eng::ui::Button* button, bool on, const char* onPicture, const char* offPicture) {
    if (!button) return;
    auto* logo = dynamic_cast<eng::ui::ImageView*>(button->getChildByName("Image_logo"));
    if (logo) logo->loadTexture(on ? onPicture : offPicture);
}

}  // namespace

PBGameSet::PBGameSet(bool inPlay) : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}), inPlay_(inPlay) {
    // Only the layer itself is clear black; the panel keeps its own looks.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
}

eng::RefPtr<PBGameSet> PBGameSet::create(bool inPlay) {
    eng::RefPtr<PBGameSet> layer(new PBGameSet(inPlay));
    return layer->init() ? layer : nullptr;
}

bool PBGameSet::init() {
    setName(kName);
    eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile);
    layout_ = dynamic_cast<eng::ui::Layout*>(root.get());
    // A missing layout still counts as success: create returns an empty layer instead of null, and
    // the later methods test layout_ and timeline_ before using them.
    if (!layout_) return true;
    DialogShell::placeLayout(*this, *layout_);
    layout_->setPosition(0.f, 0.f);
    // The folded panel must not catch touches. fold turns this on while the panel is open, so that
    // a tap on the layout beside the buttons reaches touchOtherClose.
    layout_->setTouchEnabled(false);
    layout_->addTouchEventListener([this](Widget* w, TouchEventType t) { touchOtherClose(w, t); });
    findWidgets();
    for (eng::Node* button : {static_cast<eng::Node*>(musicButton_), static_cast<eng::Node*>(soundButton_),
                              static_cast<eng::Node*>(exitButton_)})
        BubbleDataCenter::customAnimationPlay4(this, button);
    showSwitches();
    // Only the height counts: a visible height of 960 gives a scale of 0.75, whatever the width.
    layout_->setScale(eng::Director::getInstance().getVisibleSize().height / 1280.f);

    timeline_ = eng::ui::LayoutReader::createTimeline(kLayoutFile);
    layout_->runAction(timeline_);
    // The panel starts folded: show the end of the fold-in, not frame 0.
    showFolded();
    return true;
}

// The three buttons are searched for inside the panel only. One that is absent or of another type
// ends up null, which wireButton and showSwitch both accept.
void PBGameSet::findWidgets() {
    using eng::ui::Helper;
    gearButton_ = Helper::seekWidgetByName(layout_, "Image_set_button");
    if (Widget* panel = Helper::seekWidgetByName(layout_, "Image_setButton_bg")) {
        musicButton_ = dynamic_cast<eng::ui::Button*>(Helper::seekWidgetByName(panel, "Button_music"));
        soundButton_ = dynamic_cast<eng::ui::Button*>(Helper::seekWidgetByName(panel, "Button_sound"));
        exitButton_ = dynamic_cast<eng::ui::Button*>(Helper::seekWidgetByName(panel, "Button_exit"));
    }
    DialogShell::wireButton(gearButton_, [this](Widget* w, TouchEventType t) { touchOtherOpen(w, t); });
    DialogShell::wireButton(musicButton_, [this](Widget* w, TouchEventType t) { touchButtonVoice(w, t); });
    DialogShell::wireButton(soundButton_, [this](Widget* w, TouchEventType t) { touchButtonEffect(w, t); });
    DialogShell::wireButton(exitButton_, [this](Widget* w, TouchEventType t) { touchButtonExit(w, t); });
}

void PBGameSet::showSwitches() {
    const AudioManager& audio = *AudioManager::GetInstance();
    showSwitch(musicButton_, audio.getMusicSwitchSet(), kMusicOn, kMusicOff);
    showSwitch(soundButton_, audio.getVoiceSwitchSet(), kSoundOn, kSoundOff);
}

void PBGameSet::setCannotouch(bool on) { touchEnabled_ = on; }

// Locking also folds an open panel, since its buttons and the tap beside them stop answering and
// the player could no longer close it.
void PBGameSet::setPlayLocked(bool locked) {
    playLocked_ = locked;
    if (locked) close();
}

bool PBGameSet::responds() const { return touchEnabled_ && !playLocked_; }

// The order matters: responds comes first, so a locked panel skips ButtonClick::acts and gives no
// click either.
bool PBGameSet::actsOn(TouchEventType type) const { return responds() && ButtonClick::acts(type); }

// Works as a toggle, so the gear that opened the panel also closes it.
void PBGameSet::open() {
    if (open_) {
        fold("close", false);
        return;
    }
    fold("open", true);
    if (layout_) layout_->setOpacity(kOpenOpacity);
}

void PBGameSet::close() {
    if (open_) fold("close", false);
}

// Folds without playing the animation. showFolded jumps to the last frame of "close" and pauses
// there, which also ends a fold still under way.
void PBGameSet::closeNow() {
    open_ = false;
    if (layout_) layout_->setTouchEnabled(false);
    showFolded();
}

void PBGameSet::showFolded() {
    if (!timeline_) return;
    if (const eng::ui::AnimationRange* closed = timeline_->getAnimationInfo("close"))
        timeline_->gotoFrameAndPause(closed->end);
}

// open_ changes when the animation starts, not when it ends, so a gear tap halfway through opening
// already counts as a close. The running move is paused before the new one plays.
void PBGameSet::fold(const char* animation, bool open) {
    open_ = open;
    stopFolding();
    if (timeline_) timeline_->play(animation, false);
    if (layout_) layout_->setTouchEnabled(open);
}

void PBGameSet::stopFolding() {
    if (timeline_) timeline_->pause();
}

void PBGameSet::touchOtherOpen(Widget*, TouchEventType type) {
    if (actsOn(type)) open();
}

void PBGameSet::touchOtherClose(Widget*, TouchEventType type) {
    if (actsOn(type)) close();
}

void PBGameSet::touchButtonVoice(Widget*, TouchEventType type) {
    if (!actsOn(type)) return;
    AudioManager& audio = *AudioManager::GetInstance();
    // The new state is taken from AudioManager and not from the picture, so a change made
    // elsewhere is not undone by a stale logo.
    const bool on = !audio.getMusicSwitchSet();
    showSwitch(musicButton_, on, kMusicOn, kMusicOff);
    audio.setMusicSwitch(on);
}

void PBGameSet::touchButtonEffect(Widget*, TouchEventType type) {
    if (!actsOn(type)) return;
    AudioManager& audio = *AudioManager::GetInstance();
    // AudioManager's voice switch is the one that playSoundByTag checks. The click came when the
    // touch began, under the old setting: turning effects off still clicks, while turning them on
    // is silent.
    const bool on = !audio.getVoiceSwitchSet();
    showSwitch(soundButton_, on, kSoundOn, kSoundOff);
    audio.setVoiceSwitchSet(on);
}

void PBGameSet::touchButtonExit(Widget*, TouchEventType type) {
    if (!actsOn(type)) return;
    // During play the exit button only opens the pause layer; leaving for the title directly
    // happens outside play.
    if (inPlay_) {
        pauseScreen();
        return;
    }
    SceneFactory::open(SceneFactory::createTitleScene());
}

// For callers without a touch, so no click is played, but the same locks apply as for the exit
// button. False outside play, while locked, or when no pause layer came up.
bool PBGameSet::openPause() { return inPlay_ && responds() && pauseScreen(); }

// What GameScene::pause_game does, on the play screen holding the dialog.
bool PBGameSet::pauseScreen() { return PauseLayer::pause_game(getParent()) != nullptr; }

// The timeline is paused before the base class handles leaving the scene; that base call has to
// stay, as the override replaces it.
void PBGameSet::onExit() {
    stopFolding();
    eng::ColorLayer::onExit();
}
