/*
 * Carries the pre-level dialog from opening to launch. init() builds the layout, fills the three
 * booster slots and only then picks one of them to start with. After that every change of a slot
 * goes through setSelected(), which also moves the coins of a booster that is not in stock.
 * start() settles boosters, potion and life in one store transaction and hands over to
 * playLevel(), while launched_ tells onExit() whether the coins paid must go back.
 */
#include "src/meta/StartLevel.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/GameUtil.h"
#include "src/common/KeyTap.h"
#include "src/common/LabelText.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/data/Lives.h"
#include "src/meta/HeartLayer.h"
#include "src/meta/LivesHost.h"
#include "src/play/scene/PlayEntry.h"

namespace {

using eng::ui::TouchEventType;

constexpr const char* kStartKey = "StartLevel_start";
constexpr float kLevelNumberShift = 35.f;
constexpr float kLightTurnSeconds = 14.f;

// The widgets and the stock of one booster slot.
struct BoosterSlot {
    // The first six members are names searched for in the layout, so they must match the layout
    // file letter for letter.
    const char* button;
    const char* countLayer;
    const char* emptyLayer;
    const char* lock;
    const char* choiceLayer;
    const char* mark;
    // Member pointers into BubbleDataCenter let one set of functions serve all three boosters, for
    // example (dc.*slotDef.stock)().
    int (BubbleDataCenter::*stock)() const;
    void (BubbleDataCenter::*setStock)(int);
    // True means the slot can be used, although the getters bound to it are named isLock...
    bool (BubbleDataCenter::*unlocked)() const;
};

// The index is the slot number shared with boosters_, kPrices and the flags given to playLevel(),
// so the order here must stay the same as theirs.
const BoosterSlot kSlots[StartLevel::kBoosters] = {
    {"add_ball", "Layer_AddBall", "Layer_No_BALL", "lock_prop1", "Layer_PropChoice1", "prop1_choice",
     &BubbleDataCenter::getTenBallNum, &BubbleDataCenter::setTenBallNum, &BubbleDataCenter::isLockAdd},
    {"fire_ball", "Layer_FireBall", "Layer_No_FIRE", "lock_prop2", "Layer_PropChoice2", "prop2_choice",
     &BubbleDataCenter::getLavaNum, &BubbleDataCenter::setLavaNum, &BubbleDataCenter::isLockLava},
    {"magic_ball", "Layer_MagicBall", "Layer_No_MAIGC", "lock_prop3", "Layer_PropChoice3", "prop3_choice",
     &BubbleDataCenter::getSpriteNum, &BubbleDataCenter::setSpriteNum, &BubbleDataCenter::isLockSprite},
};

// Accepts null, so a widget absent from the layout is skipped instead of stopping the dialog.
void show(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// dynamic_cast gives null both for a null node and for a node that is no widget, so either is
// ignored.
void disableWidget(eng::Node* node) {
    if (auto* w = dynamic_cast<eng::ui::Widget*>(node)) w->setEnabled(false);
}

}  // namespace

eng::RefPtr<StartLevel> StartLevel::createLevel(int level) {
    eng::RefPtr<StartLevel> dialog(new StartLevel());
    return dialog->init(level, "StartLevel", kLayoutFile) ? dialog : nullptr;
}

// The life is spent first because a refusal must leave the current level and the running scene
// untouched.
bool StartLevel::playLevel(int level, int potion, const bool boosters[kBoosters]) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    if (!Lives::spendOne(dc, GameUtil::getCurrentTime())) return false;
    dc.setCurrLevel(level);
    dc.Readm_propslist(level);
    eng::Director::getInstance().replaceScene(
        playScene(level, potion, boosters[0], boosters[1], boosters[2]).get());
    return true;
}

bool StartLevel::init(int level, const char* name, const char* layoutFile) {
    level_ = level;
    setName(name);
    addDialogBackdrop(*this, kBackdropOpacity);
    scheduleUpdate();

    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    dc.setShowStart(false);
    dc.setWinWond(0);
    dc.setShow_Win(true);

    // The mask has to exist before the layout, which is added to it, and layout_ has to be set
    // before the set-up calls, since widget() finds nothing without it.
    mask_ = DialogShell::addCentredMask(*this);
    layout_ = DialogShell::addLayout(*mask_, layoutFile);
    setUpRanking();
    setUpHeader();
    for (int slot = 0; slot < kBoosters; ++slot) setUpBooster(slot);
    // Needs the unlocked and inStock flags of all three slots, so it follows the loop.
    preselectBooster();
    scheduleOnce([this](float) { enableStart(); }, kStartDelay, kStartKey);
    return true;
}

eng::Node* StartLevel::widget(const char* name) const {
    return layout_ ? eng::ui::Helper::seekNodeByName(layout_, name) : nullptr;
}

// Null when there is no parent or when the parent is not a LivesHost; callers test for both at
// once.
LivesHost* StartLevel::map() const { return dynamic_cast<LivesHost*>(getParent()); }

void StartLevel::setUpRanking() {
    DialogShell::addHiddenLayout(*mask_, kRankingFile);
    eng::Node* board = widget("Ranking_bg");
    if (!board) return;
    board->setVisible(false);
    // With this flag set the board is hidden but its page view and arrow buttons stay enabled.
    if (BubbleDataCenter::getInstance()->getIsShowWard()) return;
    for (const char* name : {"PageView_rank_page", "Button_left", "Button_right"})
        disableWidget(eng::ui::Helper::seekNodeByName(board, name));
}

void StartLevel::setUpHeader() {
    DialogShell::wireButton(widget("close"), [this](eng::ui::Widget*, TouchEventType t) { touchClose(t); });
    startButton_ = widget("star_button");
    if (auto* button = dynamic_cast<eng::ui::Widget*>(startButton_)) {
        button->setTag(level_);
        button->addTouchEventListener([this](eng::ui::Widget*, TouchEventType t) { touchStart(t); });
        BubbleDataCenter::customAnimationPlay4(this, button);
    }
    // The button is fetched through a lambda at the time of the key press rather than copied here.
    KeyTap::listen(*this, [this] { return startButton_; });
    eng::Node* title = widget("title");
    if (eng::Node* number = title ? eng::ui::Helper::seekNodeByName(title, "level_num") : nullptr) {
        setLabelText(number, std::to_string(level_));
        // The shift is added to the position from the layout, so it must run just once per dialog.
        number->setPositionX(number->getPositionX() + kLevelNumberShift);
    }
    if (eng::Node* light = widget("difficult_light"))
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLightTurnSeconds, 360.f)));
    const int stars = BubbleDataCenter::getInstance()->getLevelStar(level_);
    const char* starNames[] = {"star1", "star2", "star3"};
    // Stars fill from the left: with 2 stars, star1 and star2 are shown and star3 is hidden.
    for (int k = 1; k <= 3; ++k) show(widget(starNames[k - 1]), k <= stars);
}

const char* StartLevel::countLabelName(int slot) const {
    static const char* const names[kBoosters] = {"prop1_num", "prop2_num", "prop3_num"};
    return names[slot];
}

void StartLevel::setUpBooster(int slot) {
    const BoosterSlot& slotDef = kSlots[slot];
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    Booster& b = boosters_[slot];
    b.unlocked = (dc.*slotDef.unlocked)();
    const int stock = (dc.*slotDef.stock)();
    // Fixed here for the life of the dialog: it decides whether selecting the slot uses stock or
    // costs coins.
    b.inStock = stock > 0;
    b.mark = widget(slotDef.mark);
    b.countLayer = widget(slotDef.countLayer);
    b.emptyLayer = widget(slotDef.emptyLayer);
    show(b.mark, false);
    // Returning early also leaves the slot without touch listeners.
    if (!b.unlocked) {
        // A locked slot shows only its lock.
        show(b.countLayer, false);
        show(b.emptyLayer, false);
        show(widget(slotDef.choiceLayer), false);
        return;
    }
    show(widget(slotDef.lock), false);
    show(b.countLayer, b.inStock);
    show(b.emptyLayer, !b.inStock);
    if (b.inStock && b.countLayer)
        setLabelText(eng::ui::Helper::seekNodeByName(b.countLayer, countLabelName(slot)),
                     std::to_string(stock));
    // The same listener goes on each of these widgets because they belong to one slot, and a tap
    // on whichever receives it should toggle that slot.
    for (const char* name : {slotDef.button, slotDef.choiceLayer, slotDef.mark, slotDef.countLayer})
        listenBooster(widget(name), slot);
}

void StartLevel::listenBooster(eng::Node* node, int slot) {
    auto* w = dynamic_cast<eng::ui::Widget*>(node);
    if (!w) return;
    w->setTouchEnabled(true);
    w->addTouchEventListener([this, slot](eng::ui::Widget*, TouchEventType t) { touchBooster(slot, t); });
}

void StartLevel::preselectBooster() {
    std::vector<int> candidates;
    for (int slot = 0; slot < kBoosters; ++slot)
        if (boosters_[slot].unlocked && boosters_[slot].inStock) candidates.push_back(slot);
    // Also keeps the remainder below from dividing by zero.
    if (candidates.empty()) return;
    // Picks at random among slots in stock, so opening the dialog never costs coins. With slots 0
    // and 2 as candidates, a remainder of 1 selects slot 2.
    setSelected(candidates[size_t(lrand48() % long(candidates.size()))], true);
}

void StartLevel::setSelected(int slot, bool selected) {
    Booster& b = boosters_[slot];
    // Setting the same state twice must do nothing, or the price would be taken or given back
    // twice.
    if (b.selected == selected) return;
    b.selected = selected;
    show(b.mark, selected);
    // A booster from stock only swaps its count for the mark here; the stock itself is reduced in
    // start().
    if (b.inStock) {
        show(b.countLayer, !selected);
        return;
    }
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Selecting takes the price and deselecting returns it: with 5000 coins, choosing slot 2
    // leaves 2000, and dropping it again restores 5000.
    dc.setGold(dc.getGold() + (selected ? -kPrices[slot] : kPrices[slot]));
    b.paid = selected;
    show(b.emptyLayer, !selected);
}

void StartLevel::toggleBooster(int slot) {
    Booster& b = boosters_[slot];
    // The price matters only when buying, so deselecting always passes. With 1999 coins a
    // 2000-coin booster opens the coin shop and stays unselected.
    if (!b.selected && !b.inStock && BubbleDataCenter::getInstance()->getGold() < kPrices[slot]) {
        if (LivesHost* m = map()) m->showWindowBuyGold();
        return;
    }
    setSelected(slot, !b.selected);
}

// Deselecting clears paid as well, so a second call finds nothing to refund. The transaction
// groups the refunds of several slots.
void StartLevel::refundBought() {
    GameStore::get().transaction([this] {
        for (int slot = 0; slot < kBoosters; ++slot)
            if (boosters_[slot].paid) setSelected(slot, false);
    });
}

void StartLevel::enableStart() {
    // Reads the level's data before start taps begin to count; playLevel() reads it again when the
    // level launches.
    BubbleDataCenter::getInstance()->Readm_propslist(level_);
    startEnabled_ = true;
}

void StartLevel::onEnter() {
    eng::Layer::onEnter();
    BubbleDataCenter::customAnimationLayer(mask_);
}

void StartLevel::onExit() {
    // At process end the game state may already be gone; nothing to give back then.
    if (BubbleDataCenter::hasInstance()) {
        BubbleDataCenter::getInstance()->setShow_Win(false);
        // Boosters taken from stock need no undoing here, because their stock is still untouched
        // until start().
        if (!launched_) refundBought();
    }
    eng::Layer::onExit();
}

void StartLevel::start() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Checked before the transaction, so without lives no booster or potion is used up and the
    // dialog stays open under the HeartLayer.
    if (dc.getLife() <= 0) {
        if (getParent()) getParent()->addChild(HeartLayer::CreateLife(0));
        return;
    }
    // The boosters, the potion and the life a start uses are stored together.
    GameStore::get().transaction([&] {
        bool chosen[kBoosters];
        for (int slot = 0; slot < kBoosters; ++slot) {
            const Booster& b = boosters_[slot];
            // Copied for playLevel() before the dialog is taken down with the map.
            chosen[slot] = b.selected;
            const BoosterSlot& slotDef = kSlots[slot];
            // A bought booster was paid for; one from stock is used up now.
            if (b.selected && !b.paid && (dc.*slotDef.stock)() > 0)
                (dc.*slotDef.setStock)((dc.*slotDef.stock)() - 1);
        }
        const int potion = takeChosenPotion();
        // Must be set before the map, with this dialog on it, is removed: onExit() would otherwise
        // refund boosters that the level is about to use.
        launched_ = true;
        if (map()) getParent()->removeFromParent();
        playLevel(level_, potion, chosen);
    });
}

void StartLevel::touchBooster(int slot, TouchEventType type) {
    if (ButtonClick::acts(type) && boosters_[slot].unlocked) toggleBooster(slot);
}

void StartLevel::touchClose(TouchEventType type) {
    if (ButtonClick::acts(type)) removeFromParent();
}

void StartLevel::touchStart(TouchEventType type) {
    const bool acts = ButtonClick::acts(type);
    // A cancelled touch goes on as well, so that the button's animation is restarted; other event
    // types leave it alone.
    if (!acts && type != TouchEventType::CANCELED) return;
    // Old actions are stopped first so that repeated touches do not stack animations on the
    // button.
    startButton_->stopAllActions();
    BubbleDataCenter::customAnimationPlay4(this, startButton_);
    // A tap within the first half second restarts the animation but launches nothing.
    if (acts && startEnabled_) start();
}
