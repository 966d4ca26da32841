/*
 * Builds the item bar from a layout, keeps its nodes in one slot per item tag, and shows each slot
 * by the stock and introduction read afresh at every refresh. Setup runs in a fixed order: find
 * the nodes, squeeze them, wire the taps, then refresh. Squeezing records the resting scales to
 * which later pulses and stops return. A button the layout lacks stays null and is skipped by the
 * wiring and the animations.
 */
#include "src/play/items/GameBottom.h"

#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/GameUtil.h"
#include "src/common/LabelText.h"
#include "src/play/items/ItemStock.h"

namespace {

constexpr int kBackgroundZ = 5;
constexpr int kButtonsZ = 6;  // the buttons show over the background
constexpr const char* kItems[] = {"rainbow", "fire", "magic"};
// The layout's own spellings of the buy marks and the second lock pictures.
constexpr const char* kBuyMarks[] = {"Button_Buy_rianbow", "Button_Buy_fire", "Button_Buy_magic"};
constexpr const char* kDayLocks[] = {"Image_lock_0_day", "Image_lock_1_day", "Image_lock_3_day"};

eng::Node* find(eng::Node& root, const std::string& name) { return root.findDescendantByName(name); }

void show(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void enable(eng::Node* node, bool on) {
    // The cast gives null for a null node and for one that is no widget, and both are left alone.
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(node)) widget->setEnabled(on);
}

}  // namespace

eng::RefPtr<GameBottom> GameBottom::create(eng::Size visible) {
    eng::RefPtr<GameBottom> bar(new GameBottom());
    return bar->init(visible) ? bar : nullptr;
}

bool GameBottom::init(eng::Size visible) {
    eng::RefPtr<eng::Node> root = eng::ui::LayoutReader::createNodeWithFile(kLayoutFile);
    // A missing layout still counts as success, so create returns a bar whose slots are all null.
    if (!root) return true;
    addChild(root, kButtonsZ);
    adjustLayoutPostion(root.get());
    for (int tag = 0; tag < ItemStock::kTags; ++tag) {
        const std::string item = kItems[tag];
        Slot& slot = slots_[size_t(tag)];
        slot.button = dynamic_cast<eng::ui::Widget*>(find(*root, "Button_" + item));
        slot.count = find(*root, "AtlasLabel_number_" + item);
        slot.countBackground = find(*root, "Image_number_" + item);
        slot.buyMark = find(*root, kBuyMarks[tag]);
        slot.locks = {find(*root, "Image_lock_" + std::to_string(tag)), find(*root, kDayLocks[tag])};
        slot.price = find(*root, "Image_" + item + "_gold_num");
    }
    // The lookups must come first, since squeezing works on the slots and takes the background out
    // of the root. The refresh comes last because squeezing hides the marks and locks, and the
    // refresh decides which of them show again.
    squeeze(*root, visible);
    wire();
    update_item_number();
    return true;
}

void GameBottom::squeeze(eng::Node& root, eng::Size visible) {
    if (eng::Node* bg = find(root, "Image_dowm_blue_bg"); bg && bg->getContentSize().height > 0.f) {
        // Holds a reference while the background has no parent; without it, leaving the root could
        // destroy the node before it is added to the bar.
        eng::RefPtr<eng::Node> keep(bg);
        // A visible height of 960 makes the bar 90 high, so a background 120 high gets a scale of
        // 0.75.
        scale_ = kHeightFactor * visible.height / bg->getContentSize().height;
        bg->removeFromParent(false);
        bg->setScaleY(scale_);
        bg->setPosition(0.5f * visible.width, 0.f);
        addChild(bg, kBackgroundZ);
    }
    for (const Slot& slot : slots_) {
        // Only the width takes the bar's factor; the height scale stays as laid out and is saved
        // below as the resting one.
        for (eng::Node* node : {static_cast<eng::Node*>(slot.button), slot.count, slot.countBackground,
                                slot.buyMark, slot.locks[0], slot.locks[1], slot.price})
            if (node) node->setScaleX(scale_);
        show(slot.buyMark, false);
        show(slot.price, false);
        show(slot.locks[0], false);
        show(slot.locks[1], false);
    }
    for (Slot& slot : slots_) {
        if (!slot.button) continue;
        // A running action could go on changing the scale, so it ends before the resting value is
        // read.
        slot.button->stopAllActions();
        slot.restScaleY = slot.button->getScaleY();
    }
}

void GameBottom::wire() {
    for (int tag = 0; tag < ItemStock::kTags; ++tag) {
        eng::ui::Widget* button = slots_[size_t(tag)].button;
        if (!button) continue;
        button->setTag(tag);
        // The handler is looked up at the tap, not here, so it may be set or replaced after the
        // bar is built.
        button->addTouchEventListener([this, tag](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED && onTap_) onTap_(tag);
        });
    }
}

void GameBottom::update_item_number() {
    for (int tag = 0; tag < ItemStock::kTags; ++tag) refresh(tag);
}

void GameBottom::refresh(int tag) {
    const Slot& slot = slots_[size_t(tag)];
    const int n = ItemStock::stock(tag);
    // At 0 the label keeps its old text, which does not show because the next line hides it.
    if (n >= 1) setLabelText(slot.count, std::to_string(n));
    show(slot.count, n >= 1);
    show(slot.countBackground, n >= 1);
    const bool open = ItemStock::introduced(tag);
    // An introduced item shows its count at a stock of 2 and its buy mark at 0.
    show(slot.buyMark, open && n < 1);
    show(slot.button, open);
    enable(slot.button, open);
    show(slot.locks[0], !open);
    show(slot.locks[1], !open);
    if (open) return;
    // Undoes the count shown above: stock held before the introduction stays hidden behind the
    // locks.
    show(slot.count, false);
    show(slot.countBackground, false);
    enable(slot.count, false);
}

eng::ui::Widget* GameBottom::button(int tag) const {
    return tag >= 0 && tag < ItemStock::kTags ? slots_[size_t(tag)].button : nullptr;
}

float GameBottom::restScaleY(const eng::Node& button) const {
    for (const Slot& slot : slots_)
        if (slot.button == &button) return slot.restScaleY;
    // A node that is none of the bar's buttons is taken to rest at full height.
    return 1.f;
}

eng::RefPtr<eng::ActionInterval> GameBottom::pulseOnce(const eng::Node& button) const {
    const float y = restScaleY(button);
    // With a bar scale of 0.75 and a resting height of 1, the width goes to 0.9 and back while the
    // height goes to 1.2 and back, in 0.4 seconds. The targets are absolute, so repeated pulses do
    // not add up.
    return eng::Sequence::create(eng::ScaleTo::create(kPulseSeconds, kPulseScale * scale_, kPulseScale * y),
                                 eng::ScaleTo::create(kPulseSeconds, scale_, y));
}

void GameBottom::Item_scale(int kind) { Item_scale(button(ItemStock::tagOf(kind))); }

void GameBottom::Item_scale(eng::Node* button) {
    if (!button) return;
    // An older pulse would fight the new one over the same scale.
    button->stopAllActions();
    button->runAction(eng::RepeatForever::create(pulseOnce(*button)));
}

void GameBottom::Stop_item_action(eng::Node* button) {
    if (!button) return;
    button->stopAllActions();
    // Stopping can leave the button in mid-pulse, so a short scaling brings it back to rest.
    button->runAction(eng::ScaleTo::create(kStopSeconds, scale_, restScaleY(*button)));
}

void GameBottom::stopAll() {
    for (const Slot& slot : slots_) Stop_item_action(slot.button);
}

void GameBottom::rand_item_dou() {
    int n = 0;
    for (int tag = 0; tag < ItemStock::kTags; ++tag) n += ItemStock::introduced(tag) ? 1 : 0;
    if (n == 0) return;
    // The draw covers tags 0 to n - 1, so it counts on items being introduced in tag order: with
    // two introduced it gives tag 0 or 1.
    eng::Node* chosen = button(int(lrand48() % long(n)));
    if (!chosen) return;
    chosen->stopAllActions();
    chosen->runAction(eng::Repeat::create(pulseOnce(*chosen), kWigglePulses));
}
