// The side buttons around the map and the "+" buttons of the lives and
// coins boxes: press and let-go animations, and the dialogs they open.
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Helper.h"
#include "src/common/AdPlayer.h"
#include "src/common/ButtonClick.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/UserDataCenter.h"
#include "src/meta/HeartLayer.h"
#include "src/meta/MapHooks.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr int kOnlineRewardZ = 155;
// At this reward number Button_Limit no longer opens anything.
constexpr int kOnlineRewardsDone = 5;
// Level lock 35 opens the school; 34 still gets the lock dialog.
constexpr int kMagicSchoolFrom = 35;
constexpr int kVideoCoins = 1;

using eng::ui::TouchEventType;

// Stops the wobble first, so two scale animations don't pull at the button together. It ends at
// scale 0.8, so letGo has to follow to bring the button back to 1.
void pressDown(eng::Node* button) {
    button->stopAllActions();
    button->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.066f, 0.74f), eng::ScaleTo::create(0.132f, 0.8f),
                              eng::ScaleTo::create(0.132f, 0.74f), eng::ScaleTo::create(0.132f, 0.8f)));
}

// Springs back, rests a second, then wobbles until touched again.
void letGo(eng::Node* layer, eng::Node* button) {
    // Also drops a wobble still waiting to start: the spring back takes 0.308 s and the rest 1 s,
    // and a new press within that time cancels the callback. The callback holds both nodes as
    // plain pointers, so the layer has to outlive the button's action.
    button->stopAllActions();
    button->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.044f, 0.94f), eng::ScaleTo::create(0.088f, 1.f),
        eng::ScaleTo::create(0.088f, 0.94f), eng::ScaleTo::create(0.088f, 1.f), eng::DelayTime::create(1.f),
        eng::CallFunc::create([layer, button] { BubbleDataCenter::customAnimationPlay4(layer, button); })));
}

}  // namespace

// The side buttons share one handler, which tells them apart by node name; a name missing from the
// layout is skipped.
void SelectLevel::wireSideButton(const char* name) {
    if (auto* button = dynamic_cast<eng::ui::Button*>(eng::ui::Helper::seekNodeByName(layoutRoot_, name)))
        button->addTouchEventListener(
            [this](eng::ui::Widget* w, TouchEventType t) { touchSideButton(w, t); });
}

void SelectLevel::touchSideButton(eng::ui::Widget* sender, TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN:
            ButtonClick::play();
            pressDown(sender);
            break;
        // A finger that slides off must release the button too, or it would stay small.
        case TouchEventType::CANCELED:
            letGo(this, sender);
            break;
        case TouchEventType::ENDED:
            letGo(this, sender);
            sideButtonAction(sender->getName());
            break;
        case TouchEventType::MOVED:
            break;
    }
}

// The names must match those in the layout; a name without a branch gets no more than the press
// animation. A hook may be unset, and then no dialog opens.
void SelectLevel::sideButtonAction(const std::string& name) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const MapHooks& hooks = MapHooks::get();
    if (name == "Button_Login") {
        AdPlayer::showIntersAd();
        if (hooks.loginReward) addDialog(hooks.loginReward(dc.getDailyDay()), 0);
    } else if (name == "Button_Level_reward") {
        if (hooks.levelReward) addDialog(hooks.levelReward(), 0);
    } else if (name == "Button_Limit") {
        // Returns ahead of the ad, so a tap that opens nothing shows no ad either.
        if (dc.GetRewardItem() == kOnlineRewardsDone) return;
        AdPlayer::showIntersAd();
        if (hooks.onlineReward) addDialog(hooks.onlineReward(), kOnlineRewardZ);
    } else if (name == "magic_school") {
        AdPlayer::showIntersAd();
        // A reference to the chosen hook, tested before the call because either one may be empty.
        const MapHooks::Maker& maker =
            dc.getLevelLock() >= kMagicSchoolFrom ? hooks.magicSchool : hooks.magicLock;
        if (maker) addDialog(maker(), 0);
    }
}

// Does nothing at full lives, judged by clock_, the same numbers the lives box shows.
void SelectLevel::touchAddLife(eng::ui::Widget*, TouchEventType type) {
    if (!ButtonClick::acts(type) || clock_.lives >= clock_.maxLives) return;
    addDialog(HeartLayer::CreateLife(1), 0);
}

void SelectLevel::touchAddGold(eng::ui::Widget*, TouchEventType type) {
    // The coin shop opens as the finger lands.
    if (type != TouchEventType::BEGAN) return;
    // Played by hand, because this handler does not go through ButtonClick::acts.
    ButtonClick::play();
    showWindowBuyGold();
}

void SelectLevel::touchVideo(eng::ui::Widget*, TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    // Stored before the video is asked for, so the type is in place when it starts.
    UserDataCenter::setVideoType(kVideoCoins);
    AdPlayer::showAwardRedeo();
}
