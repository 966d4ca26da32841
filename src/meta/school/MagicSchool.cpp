/*
 * Looks up widgets by name in a loaded layout, wires their touches and draws them from what
 * MagicBrew and BubbleDataCenter report. No brew state is kept here: touches and the tick change
 * the store first, then refresh redraws from it. The layout has to be loaded before any wiring or
 * drawing, since lookups go through layout_.
 */
#include "src/meta/school/MagicSchool.h"

#include <cstdio>
#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/GameUtil.h"
#include "src/common/LabelText.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/SelectLevel.h"
#include "src/meta/school/BrewText.h"
#include "src/meta/school/MagicBrew.h"
#include "src/meta/school/SchoolButtons.h"

namespace {

using eng::ui::TouchEventType;
using school::kPotions;
using school::kPotionTable;
using school::MagicBrew;

constexpr uint8_t kBackdropOpacity = 100;
constexpr const char* kTickKey = "MagicSchool_tick";
constexpr const char* kWobbleKey = "MagicSchool_wobble";
constexpr uint8_t kHeldOpacity = 255;
constexpr uint8_t kNotHeldOpacity = 140;

// Widget names come from the table's colour, so colourName(0, "_button") is "red_button". Changing
// a colour string there breaks these lookups.
std::string colourName(int index, const char* suffix) {
    return std::string(kPotionTable[index].colour) + suffix;
}
// The layout counts from 1: index 0 with "potion_item" gives "potion_item1".
std::string numbered(const char* prefix, int index) { return prefix + std::to_string(index + 1); }

void show(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setPicture(eng::Node* node, const char* picture) {
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(node)) image->loadTexture(picture);
}

}  // namespace

eng::RefPtr<MagicSchool> MagicSchool::create() {
    eng::RefPtr<MagicSchool> school(new MagicSchool());
    return school->init() ? school : nullptr;
}

bool MagicSchool::init() {
    setName(school::kSchoolName);
    addDialogBackdrop(*this, kBackdropOpacity);
    // Raised on creation rather than on entering; onExit lowers it again.
    BubbleDataCenter::getInstance()->setShow_Win(true);
    mask_ = DialogShell::addCentredMask(*this);
    layout_ = DialogShell::addLayout(*mask_, kLayoutFile);
    DialogShell::wireButton(widget("close"), [this](eng::ui::Widget*, TouchEventType t) {
        if (ButtonClick::acts(t)) close();
    });
    DialogShell::wireButton(widget("Fast_win"),
                            [this](eng::ui::Widget* b, TouchEventType t) { touchFastWin(b, t); });
    for (int i = 0; i < kPotions; ++i) wirePotion(i);
    // Prices go first: showPrices sets win_text from brewItem, then refresh sets it again from the
    // potion actually brewing, if there is one.
    showPrices();
    refresh();
    return true;
}

// Gives null when the layout did not load, so callers have to accept a null widget.
eng::Node* MagicSchool::widget(const std::string& name) const {
    return layout_ ? eng::ui::Helper::seekNodeByName(layout_, name) : nullptr;
}

// The handlers copy index, because they run long after the loop in init has ended.
void MagicSchool::wirePotion(int index) {
    DialogShell::wireButton(
        widget(colourName(index, "_button")),
        [this, index](eng::ui::Widget* b, TouchEventType t) { touchPotion(index, b, t); });
    DialogShell::wireButton(widget(numbered("potion_item", index)),
                            [this, index](eng::ui::Widget*, TouchEventType t) { touchPicture(index, t); });
}

void MagicSchool::onEnter() {
    eng::Layer::onEnter();
    if (mask_) BubbleDataCenter::customAnimationLayer(mask_);
    schedule([this](float) { tick(); }, kTickKey, kTick);
    scheduleOnce([this](float) { wobbleButtons(); }, kWobbleDelay, kWobbleKey);
}

void MagicSchool::onExit() {
    unschedule(kTickKey);
    unschedule(kWobbleKey);
    if (BubbleDataCenter::hasInstance()) BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::Layer::onExit();
}

// The parent and the first-showing test are read before removal, since a removed node has no
// parent to ask. With level lock 35 and isShowMagic still false, the flag is set and showBaoLevel
// runs once the school is off the map.
void MagicSchool::close() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    auto* map = dynamic_cast<SelectLevel*>(getParent());
    const bool firstShowing = dc.getLevelLock() == kFirstLevel && !dc.isShowMagic();
    if (firstShowing) dc.setShowMagic(true);
    // Removal may drop the last other reference, so this one keeps the object alive until the
    // method returns.
    eng::RefPtr<MagicSchool> keep(this);
    removeFromParent();
    if (firstShowing && map) map->showBaoLevel();
}

void MagicSchool::wobbleButtons() {
    for (int i = 0; i < kPotions; ++i)
        if (eng::Node* button = widget(colourName(i, "_button")))
            BubbleDataCenter::customAnimationPlay4(this, button);
}

void MagicSchool::tick() {
    // Finishing comes before refreshing, so the tick that ends a brew also shows the result.
    MagicBrew::finishByTime(GameUtil::getCurrentTime());
    refresh();
}

void MagicSchool::refresh() {
    for (int i = 0; i < kPotions; ++i) refreshPotion(i);
    refreshBrewing();
}

void MagicSchool::refreshPotion(int index) {
    const int held = MagicBrew::held(index);
    const int ingredients = MagicBrew::ingredients(index);
    if (auto* button = dynamic_cast<eng::ui::Button*>(widget(colourName(index, "_button")))) {
        // A held potion wins over the ingredient count. For red, which needs 80, holding none with
        // 79 ingredients gives the grey picture and with 80 the brew picture; holding one gives
        // the use picture whatever the count.
        const char* picture = held > 0                                 ? school::kUsePicture
                              : ingredients < kPotionTable[index].need ? school::kGreyBrewPicture
                                                                       : school::kBrewPicture;
        button->loadTextureNormal(picture);
    }
    char count[16];
    std::snprintf(count, sizeof count, "%d/%d", held, 1);
    setLabelText(widget(colourName(index, "_count")), count);
    setLabelText(widget(colourName(index, "_Num")), std::to_string(ingredients));
    show(widget(colourName(index, "_get")), held > 0);
    show(widget(colourName(index, "_no")), held <= 0);
    if (eng::Node* holder = widget(numbered("item_rongqi", index)))
        holder->setOpacity(held > 0 ? kHeldOpacity : kNotHeldOpacity);
}

void MagicSchool::refreshBrewing() {
    eng::Node* panel = widget("potion_layer");
    const int brewing = MagicBrew::brewing();
    show(panel, brewing >= 0);
    // A negative index means no brew is running, and it must not reach the table lookup below.
    if (brewing < 0) return;
    // One reading of the time serves both the clock and the bar, so they agree.
    const int64_t now = GameUtil::getCurrentTime();
    setLabelText(widget("magicTimeFnt"), school::brewClock(MagicBrew::remaining(now)));
    if (auto* bar = dynamic_cast<eng::ui::LoadingBar*>(widget("ProgressBar")))
        bar->setPercent(MagicBrew::progress(now));
    // Checked on each refresh because the coins can change while a brew runs. Coins equal to the
    // price are enough: for red, 1999 shows the text and 2000 hides it.
    const bool short_ = BubbleDataCenter::getInstance()->getGold() < kPotionTable[brewing].price;
    show(widget("win_text"), short_);
}

// The price pictures follow the coins when the school opens and when a brew starts.
void MagicSchool::showPrices() {
    const int item = MagicBrew::brewItem();
    if (item < 0 || item >= kPotions) return;
    const school::PotionRow& row = kPotionTable[item];
    const bool short_ = BubbleDataCenter::getInstance()->getGold() < row.price;
    setPicture(widget("Image_33"), short_ ? row.shortPricePicture : row.pricePicture);
    eng::Node* text = widget("win_text");
    // Set even while the text stays hidden, because refreshBrewing later switches the visibility
    // alone and relies on the picture being in place.
    setPicture(text, school::kShortOfCoinsPicture);
    show(text, short_);
}

// The first case that fits wins: a held potion leads to the level, a brew that can start is
// started, and otherwise the explanation of the running brew opens. That last one is not the
// touched potion's: touching blue while red brews explains red.
void MagicSchool::touchPotion(int index, eng::ui::Widget* button, TouchEventType type) {
    if (!school::pressed(button, type)) return;
    if (MagicBrew::held(index) > 0) {
        // This closes the school, so nothing after it may touch the dialog.
        school::goToLevel(getParent());
        return;
    }
    if (MagicBrew::canStart(index)) {
        startBrew(index);
        return;
    }
    if (const int brewing = MagicBrew::brewing(); brewing >= 0) school::openExplain(getParent(), brewing);
}

void MagicSchool::startBrew(int index) {
    // A refused start leaves the display as it was.
    if (!MagicBrew::start(index, GameUtil::getCurrentTime())) return;
    showPrices();
    refresh();
}

void MagicSchool::touchPicture(int index, TouchEventType type) {
    if (ButtonClick::acts(type)) school::openExplain(getParent(), index);
}

void MagicSchool::touchFastWin(eng::ui::Widget* button, TouchEventType type) {
    if (!school::pressed(button, type)) return;
    // Any other result changes nothing here; the next tick redraws anyway.
    if (MagicBrew::finishNow(GameUtil::getCurrentTime()) == school::Purchase::Bought) refresh();
}
