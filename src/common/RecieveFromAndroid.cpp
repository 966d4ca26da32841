/*
 * Turns text notifications from the platform into calls on the running screen. While the layer is
 * in a scene, its observer passes each text to receiveFromJava, which looks it up in a fixed table
 * and runs the handler directly or as an action on this layer. The handlers switch the touch mask,
 * store display flags in the data center, or look for a dialog among the siblings of this layer.
 * For that lookup the layer has to be a direct child of the named screen.
 */
#include "src/common/RecieveFromAndroid.h"

#include <functional>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/notify/StringObject.h"
#include "src/common/DialogFactory.h"
#include "src/common/PlatformTargets.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"

namespace {

enum class When { AtOnce, NextFrame, Later };

// One table row. The handler is a plain function pointer, so the lambdas in the table cannot
// capture and get the receiver as an argument instead.
struct MessageRule {
    const char* text;
    When when;
    void (*handler)(RecieveFromAndroid&);
};

void setShowWard(bool on) { BubbleDataCenter::getInstance()->setIsShowWard(on); }
void setShowWeixin(bool on) { BubbleDataCenter::getInstance()->setIsShowWeixin(on); }

// Checked in this order; every match schedules its handler.
const MessageRule kRules[] = {
    {"Touch_trueNow", When::AtOnce, [](RecieveFromAndroid& r) { r.Touch_true(); }},
    {"Touch_false", When::NextFrame, [](RecieveFromAndroid& r) { r.Touch_false(); }},
    {"Share_back_Online", When::Later, [](RecieveFromAndroid& r) { r.Share_back_Online(); }},
    {"Share_back_Lock", When::Later, [](RecieveFromAndroid& r) { r.Share_back_Lock(); }},
    {"JL", When::Later, [](RecieveFromAndroid& r) { r.Level_reward_close(); }},
    {"ExitGame", When::NextFrame, [](RecieveFromAndroid& r) { r.Exit_game(); }},
    {"ward_true", When::NextFrame, [](RecieveFromAndroid&) { setShowWard(true); }},
    {"ward_false", When::NextFrame, [](RecieveFromAndroid&) { setShowWard(false); }},
    {"wx_true", When::NextFrame, [](RecieveFromAndroid&) { setShowWeixin(true); }},
    {"wx_false", When::NextFrame, [](RecieveFromAndroid&) { setShowWeixin(false); }},
};

// Gives null both when no child has that name and when the child does not implement Target, so
// callers need a single check.
template <class Target>
Target* childAs(eng::Node* parent, const char* name) {
    if (!parent) return nullptr;
    return dynamic_cast<Target*>(parent->getChildByName(name));
}

}  // namespace

eng::RefPtr<RecieveFromAndroid> RecieveFromAndroid::create() {
    eng::RefPtr<RecieveFromAndroid> layer(new RecieveFromAndroid());
    return layer->init() ? layer : nullptr;
}

bool RecieveFromAndroid::init() {
    setName("RecieveFromAndroid");
    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    // A new mask listens from the start, so it is switched off here; otherwise the screen would be
    // blocked until a Touch_false message came.
    mask->SetTouchEnable(false);
    // A plain pointer is enough because the child list keeps the mask alive as long as this layer
    // holds it.
    mask_ = mask.get();
    addChild(mask);
    return true;
}

void RecieveFromAndroid::onEnter() {
    eng::Layer::onEnter();
    eng::NotificationCenter::getInstance().addObserver(
        this,
        [this](eng::Ref* object) {
            // Objects of another type posted under the same name are ignored.
            if (auto* text = dynamic_cast<eng::StringObject*>(object)) receiveFromJava(text->getString());
        },
        kNotification);
}

void RecieveFromAndroid::onExit() {
    // The observer captures this layer, so it must be gone before the layer can be destroyed.
    eng::NotificationCenter::getInstance().removeObserver(this, kNotification);
    eng::Layer::onExit();
}

void RecieveFromAndroid::receiveFromJava(const std::string& message) {
    for (const MessageRule& rule : kRules) {
        // The whole text must match, case included: "Touch_true" alone matches no row, while
        // "Touch_trueNow" does.
        if (message != rule.text) continue;
        auto handler = rule.handler;
        auto call = eng::CallFunc::create([this, handler] { handler(*this); });
        switch (rule.when) {
            case When::AtOnce:
                handler(*this);
                // This break leaves the switch, not the loop, so the later rows are still
                // compared.
                break;
            case When::NextFrame:
                runAction(call);
                break;
            case When::Later:
                runAction(eng::Sequence::create(eng::DelayTime::create(kShareDelay), call));
                break;
        }
    }
}

eng::Node* RecieveFromAndroid::screenNamed(const char* screen) const {
    eng::Node* parent = getParent();
    return parent && parent->getName() == screen ? parent : nullptr;
}

void RecieveFromAndroid::Touch_true() { mask_->SetTouchEnable(true); }

void RecieveFromAndroid::Touch_false() { mask_->SetTouchEnable(false); }

// The reward can be open on the play screen or on the map. In play the reward is granted first and
// then every child showing item counts is refreshed, so the counts are read after the change; on
// the map only the grant is made.
void RecieveFromAndroid::Share_back_Online() {
    if (eng::Node* play = screenNamed("GameScene")) {
        auto* dialog = childAs<OnlineRewardTarget>(play, "onlineLayer");
        if (!dialog) return;
        dialog->getProps();
        for (const eng::RefPtr<eng::Node>& child : play->getChildren())
            if (auto* bar = dynamic_cast<ItemCountTarget*>(child.get())) bar->update_item_number();
        return;
    }
    if (auto* dialog = childAs<OnlineRewardTarget>(screenNamed("SelectLevel"), "onlineLayer"))
        dialog->getProps();
}

void RecieveFromAndroid::Share_back_Lock() {
    if (auto* dialog = childAs<LevelGateTarget>(screenNamed("SelectLevel"), "AndroidLockLevel"))
        dialog->buyLevel();
}

void RecieveFromAndroid::Level_reward_close() {
    if (auto* dialog = childAs<LevelRewardTarget>(screenNamed("SelectLevel"), "LevelReward")) dialog->close();
}

void RecieveFromAndroid::Exit_game() {
    // Null on every screen but the title, where the message then has no effect.
    eng::Node* title = screenNamed("StartLayer");
    // Every back press asks again: one dialog answers them all.
    if (!title || title->getChildByTag(kExitDialogTag)) return;
    if (eng::RefPtr<eng::Node> dialog = DialogFactory::createExitDialog())
        title->addChild(dialog, kExitDialogZ, kExitDialogTag);
}
