/*
 * Shows the dialog of a locked map gate, with a countdown to its opening and a button that opens
 * it for coins. CreateJar() builds the widgets, and while the dialog is on stage update() compares
 * the stored lock time with the clock on each tick. The wait running out and a payment both end in
 * tellMapAndClose(), which expects the SelectLevel map as the dialog's parent. The lock time and
 * coins live in BubbleDataCenter, so closing the dialog does not stop the wait.
 */
#include "src/meta/AndroidLockLevel.h"

#include <cstdio>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/LabelText.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/meta/GateRules.h"
#include "src/meta/MapGates.h"
#include "src/meta/RewardWidgets.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr const char* kJar = "guanzi_ui";
constexpr const char* kJarFiles[] = {"Particle/LevelLock/guanzi_ui0.png",
                                     "Particle/LevelLock/guanzi_ui0.plist",
                                     "Particle/LevelLock/guanzi_ui.ExportJson"};
constexpr const char* kPriceText = "UI_Layout/UI/dialog/share_text_by_gold.png";
constexpr float kJarDrop = 40.f;
constexpr float kJarScale = 0.9f;
constexpr int kJarZ = 4;

// Pads but never cuts: 5 gives "05" and 100 gives "100".
std::string twoDigits(int64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

}  // namespace

// Null when init() refuses the gate number, so callers must check before adding the dialog to the
// map.
eng::RefPtr<AndroidLockLevel> AndroidLockLevel::CreateJar(int gate) {
    eng::RefPtr<AndroidLockLevel> dialog(new AndroidLockLevel());
    return dialog->init(gate) ? dialog : nullptr;
}

bool AndroidLockLevel::init(int gate) {
    // Gates count from 1. The test comes before any widget is built.
    if (gate < 1 || gate > GateRules::kGates) return false;
    gate_ = gate;
    setName("AndroidLockLevel");
    addDialogBackdrop(*this, kBackdropOpacity);
    TheMaskLayer* mask = DialogShell::addCentredMask(*this, 1);
    // Must be set before the steps below, since the buttons, the jar and the countdown labels are
    // all looked up in layout_.
    layout_ = DialogShell::addLayout(*mask, kLayoutFile);
    DialogShell::addHiddenLayout(*mask, kRankingFile);
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_lock_close"),
                            [this](eng::ui::Widget*, eng::ui::TouchEventType t) {
                                // Closing this way leaves the gate as it is, so the map is not
                                // told.
                                if (ButtonClick::acts(t)) removeFromParent();
                            });
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_share"),
                            [this](eng::ui::Widget* w, eng::ui::TouchEventType t) { touchPay(w, t); });
    if (eng::Node* price = RewardWidgets::find(layout_, "Image_share_text")) {
        RewardWidgets::setPicture(price, kPriceText);
        BubbleDataCenter::customAnimationPlay4(this, price);
    }
    hideRanking();
    addJar();
    // Fills the labels now, so they are right before the first update().
    showCountdown();
    return true;
}

// Hides the ranking panel, and unless getIsShowWard() is set also disables its page view and
// arrows. A name the layout lacks is skipped.
void AndroidLockLevel::hideRanking() {
    if (eng::Node* ranking = RewardWidgets::find(layout_, "Ranking_bg")) ranking->setVisible(false);
    if (BubbleDataCenter::getInstance()->getIsShowWard()) return;
    for (const char* name : {"PageView_rank_page", "Button_left", "Button_right"})
        if (auto* widget = dynamic_cast<eng::ui::Widget*>(RewardWidgets::find(layout_, name)))
            widget->setEnabled(false);
}

// Puts the animated jar where the layout has a still picture. The picture only marks the place, so
// it is made transparent rather than removed, and its position is read afterwards.
void AndroidLockLevel::addJar() {
    eng::Node* jar = RewardWidgets::find(layout_, "Image_lock_jar");
    eng::Node* panel = RewardWidgets::find(layout_, "Panel_1");
    // Leaving before the opacity changes keeps the still picture visible when there is no panel to
    // hold the animation.
    if (!jar || !panel) return;
    jar->setOpacity(0);
    // The armature data has to be registered before create() can find it by name.
    eng::ArmatureDataManager::getInstance().addArmatureFileInfo(kJarFiles[0], kJarFiles[1], kJarFiles[2]);
    eng::RefPtr<eng::Armature> armature = eng::Armature::create(kJar);
    if (!armature) return;
    armature->getAnimation()->play("Animation1");
    // A picture at y 300 puts the armature at y 260.
    armature->setPosition(jar->getPosition() - eng::Vec2{0.f, kJarDrop});
    armature->setScale(kJarScale);
    panel->addChild(armature, kJarZ);
}

// Raises the window flag and starts the ticks; onExit() undoes both, so the two must stay paired.
void AndroidLockLevel::onEnter() {
    eng::ColorLayer::onEnter();
    BubbleDataCenter::getInstance()->setShow_Win(true);
    // back() needs a non-empty list of children.
    if (!getChildren().empty()) BubbleDataCenter::customAnimationLayer(getChildren().back().get());
    scheduleUpdate();
}

void AndroidLockLevel::onExit() {
    unscheduleUpdate();
    BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::ColorLayer::onExit();
}

void AndroidLockLevel::update(float) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int64_t timer = dc.getLockTime();
    // A lock time of 0 means that no wait is running, so there is nothing to count down or open.
    if (timer == 0) return;
    const int64_t now = BubbleDataCenter::getCurrentTime();
    // A clock set back starts the wait again rather than lengthening it.
    if (now < timer) dc.starLockTime(now);
    // Reads the lock time again instead of using `timer`, which is out of date once the wait has
    // been restarted above.
    if (GateRules::isDue(dc.getLockTime(), now)) {
        GateRules::openWhenDue(dc, now);
        tellMapAndClose();
        return;
    }
    showCountdown();
}

void AndroidLockLevel::showCountdown() {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int64_t timer = dc.getLockTime();
    if (timer == 0) return;
    // The whole time left, in seconds, before it is split over the three labels.
    shown_ = int(GateRules::secondsLeft(timer, BubbleDataCenter::getCurrentTime()));
    setLabelText(RewardWidgets::find(layout_, "Label_hour"), twoDigits(getHours()));
    setLabelText(RewardWidgets::find(layout_, "Label_min"), twoDigits(getMinutes()));
    setLabelText(RewardWidgets::find(layout_, "Label_sec"), twoDigits(getSeconds()));
}

void AndroidLockLevel::pay() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // With too few coins the map offers its purchase window and this dialog stays open. From here
    // on the balance covers the price, so the subtraction below cannot go under 0.
    if (dc.getGold() < GateRules::kPrice) {
        if (auto* map = dynamic_cast<SelectLevel*>(getParent())) map->showWindowBuyGold();
        return;
    }
    // The coins go only with the gate, in one step.
    if (GateRules::gateOfTheMoment(dc.getLevelLock()) == gate_)
        GameStore::get().transaction([&] {
            // open() has to succeed before coins are taken. If the gate of the moment is no longer
            // this dialog's gate, this step is skipped and the dialog closes without a charge.
            if (GateRules::open(dc, BubbleDataCenter::getCurrentTime()))
                dc.setGold(dc.getGold() - GateRules::kPrice);
        });
    tellMapAndClose();
}

// Opens the gate without taking coins here, and closes the dialog whatever open() returns.
void AndroidLockLevel::buyLevel() {
    GateRules::open(*BubbleDataCenter::getInstance(), BubbleDataCenter::getCurrentTime());
    tellMapAndClose();
}

// The parent is looked up first, because removal clears it. Removal can also drop the last
// reference to the dialog, so callers must not use its members after this call.
void AndroidLockLevel::tellMapAndClose() {
    if (auto* map = dynamic_cast<SelectLevel*>(getParent())) MapGates::opened(*map);
    removeFromParent();
}

void AndroidLockLevel::touchPay(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::CANCELED || type == eng::ui::TouchEventType::ENDED) {
        // Stops the running actions first, so that repeated touches do not stack one animation on
        // another.
        sender->stopAllActions();
        BubbleDataCenter::customAnimationPlay4(this, sender);
    }
    // Comes last because pay() can remove the dialog, which the animation call above still uses.
    if (ButtonClick::acts(type)) pay();
}
