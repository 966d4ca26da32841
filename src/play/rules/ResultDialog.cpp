/*
 * Builds the parts common to the dialogs that close a level and handles their two buttons.
 * initDialog stores the level, counts and host first, because the building steps and the touch
 * handlers read them later. Widgets are then found by name under layout_, and a failed lookup
 * yields null that passes through nested lookups. While the dialog is on screen, onEnter and
 * onExit keep the show-win flag in step with it. A touch on exit removes the dialog and asks the
 * host for the map, while start is left to the derived class.
 */
#include "src/play/rules/ResultDialog.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/LabelText.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"

namespace {

using eng::ui::TouchEventType;

// The count widgets of "Bubble_Layer", in the dialogs' colour order.
constexpr const char* kCountLayers[5] = {"red_Layer", "yellow_Layer", "blue_Layer", "green_Layer",
                                         "violet_Layer"};
constexpr const char* kCountLabels[5] = {"red_num", "yellow_num", "blue_num", "green_num", "violet_num"};
// Where each dialog colour sits in the pot tallies (by colour kind).
constexpr int kTallyOf[5] = {2, 3, 0, 1, 4};

eng::Node* below(eng::Node* root, const char* name) {
    return root ? eng::ui::Helper::seekNodeByName(root, name) : nullptr;
}

}  // namespace

ColourCounts ResultDialog::countColours(const std::array<int, 5>& tallies, bool bank) {
    ColourCounts counts{};
    // Both arrays hold the same five numbers in different orders. Tallies {4, 0, 7, 1, 2} become
    // counts {7, 1, 4, 0, 2}: red comes from kind 2, yellow from 3, blue from 0, green from 1 and
    // violet from 4.
    for (int k = 0; k < 5; ++k) counts[size_t(k)] = tallies[size_t(kTallyOf[k])];
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    if (bank && dc.isLockMagic()) {
        // The counts are added to what is already stored, so calling this twice with `bank` for
        // one level would credit it twice.
        GameStore::get().transaction([&] {
            dc.setRedNum(dc.getRedNum() + counts[0]);
            dc.setYellowNum(dc.getYellowNum() + counts[1]);
            dc.setBlueNum(dc.getBlueNum() + counts[2]);
        });
    }
    return counts;
}

bool ResultDialog::initDialog(const char* name, const char* layoutFile, int level, const ColourCounts& counts,
                              ResultHost* host) {
    level_ = level;
    counts_ = counts;
    host_ = host;
    setName(name);
    // Only the height sets the scale: a visible height of 1920 gives 1.5, whatever the width.
    setScale(eng::Director::getInstance().getVisibleSize().height / 1280.f);
    addDialogBackdrop(*this, kBackdropOpacity);
    addLayout(layoutFile);
    setUpRanking();
    setUpHeader();
    showCounts();
    listenButtons();
    return true;
}

eng::Node* ResultDialog::widget(const char* name) const { return below(layout_, name); }

// Must run before the other building steps: setUpRanking dereferences mask_, and widget() searches
// layout_. When the layout fails to load, timeline_ stays null too.
void ResultDialog::addLayout(const char* layoutFile) {
    mask_ = DialogShell::addCentredMask(*this, kLayoutZ);
    layout_ = DialogShell::addLayout(*mask_, layoutFile);
    if (!layout_) return;
    timeline_ = eng::ui::LayoutReader::createTimeline(layoutFile);
    layout_->runAction(timeline_);
}

void ResultDialog::setUpRanking() {
    DialogShell::addHiddenLayout(*mask_, kRankingFile);
    eng::Node* board = widget("Ranking_bg");
    if (!board) return;
    const bool shown = BubbleDataCenter::getInstance()->getIsShowWard();
    board->setVisible(shown);
    // Hidden parts are disabled as well when they are widgets; plain nodes are only hidden.
    for (const char* part : {"Button_left", "Button_right", "PageView_rank_page"}) {
        eng::Node* node = below(board, part);
        if (!node) continue;
        node->setVisible(shown);
        if (auto* w = dynamic_cast<eng::ui::Widget*>(node)) w->setEnabled(shown);
    }
}

void ResultDialog::setUpHeader() {
    if (eng::Node* number = below(widget("title"), "level_num")) {
        setLabelText(number, std::to_string(level_));
        // Anchored at its left edge, a longer number such as 100 grows to the right instead of
        // spreading both ways.
        number->setAnchorPoint({0.f, 0.5f});
        // The shift is relative to the current position, so a second call would move the number
        // again.
        number->setPositionX(number->getPositionX() + kLevelNumberShift);
    }
    if (eng::Node* light = widget("bg_light2"))
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLightTurnSeconds, 360.f)));
}

void ResultDialog::showCounts() {
    eng::Node* counts = widget("Bubble_Layer");
    // One index serves three arrays: the layer names, the label names and counts_ must keep the
    // same colour order.
    for (int k = 0; k < 5; ++k)
        setLabelText(below(below(counts, kCountLayers[k]), kCountLabels[k]),
                     std::to_string(counts_[size_t(k)]));
}

void ResultDialog::listenButtons() {
    DialogShell::wireButton(widget("Button_exit"),
                            [this](eng::ui::Widget*, TouchEventType t) { touchExit(t); });
    DialogShell::wireButton(widget("Button_start"),
                            [this](eng::ui::Widget*, TouchEventType t) { touchStart(t); });
}

void ResultDialog::onEnter() {
    eng::Layer::onEnter();
    BubbleDataCenter::customAnimationLayer(mask_);
    BubbleDataCenter::getInstance()->setShow_Win(true);
}

void ResultDialog::onExit() {
    if (layout_ && timeline_) layout_->stopAction(timeline_.get());
    // At process end the game state may already be gone.
    if (BubbleDataCenter::hasInstance()) BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::Layer::onExit();
}

void ResultDialog::leaveToMap() {
    // Without a host, the exit button only closes the dialog.
    if (host_) host_->goToMap();
}

void ResultDialog::touchExit(TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    // Kept alive until the frame ends, so the host call below is safe.
    removeFromParent();
    leaveToMap();
}

// Unlike touchExit, this does not remove the dialog; that is up to start().
void ResultDialog::touchStart(TouchEventType type) {
    if (ButtonClick::acts(type)) start();
}
