/*
 * Builds the dialog for one potion and keeps it in step with the stored brew. init sets index_
 * first, as the later steps pick pictures, button and table row by it, then finishes an overdue
 * brew and draws. From onEnter a tick repeats refresh until onExit. A tap goes through
 * touchProduce to produce, which picks the action from the ingredients, the potions held and the
 * running brew. Changes go through MagicBrew and are followed by a refresh here and, if it is
 * open, on the school screen. The parent is taken to be the map.
 */
#include "src/meta/school/MagicExplain.h"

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
#include "src/meta/LivesHost.h"
#include "src/meta/school/BrewText.h"
#include "src/meta/school/MagicBrew.h"
#include "src/meta/school/MagicSchool.h"
#include "src/meta/school/PotionTable.h"
#include "src/meta/school/SchoolButtons.h"

namespace {

using eng::ui::TouchEventType;
using school::kPotions;
using school::kPotionTable;
using school::MagicBrew;

constexpr uint8_t kBackdropOpacity = 100;
// schedule and unschedule must use the same key, or the tick would not stop.
constexpr const char* kTickKey = "MagicExplain_tick";
// Both lists follow the potion index, like kPotionTable.
constexpr const char* kButtons[kPotions] = {"red_button_5", "yellow_button", "blue_button"};
constexpr const char* kPrices[kPotions] = {"Image_red_gold", "Image_yellow_gold", "Image_blue_gold"};
// Where the table's explanation pictures go, in the table's order.
constexpr const char* kPictureSlots[6] = {"explain_title",    "Image_magic_id", "Image_magic_text",
                                          "Image_magic_shuo", "explain_Time",   "Image_time_num"};

void show(eng::Node* node, bool on) {
    if (node) node->setVisible(on);
}

void setPicture(eng::Node* node, const char* picture) {
    // A missing node, or one that is no ImageView, keeps things as they are.
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(node)) image->loadTexture(picture);
}

}  // namespace

eng::RefPtr<MagicExplain> MagicExplain::CreateExplain(int index) {
    // index_ goes unchecked into the table and the name lists later, so a bad index is stopped
    // here.
    if (index < 0 || index >= kPotions) return nullptr;
    eng::RefPtr<MagicExplain> dialog(new MagicExplain());
    return dialog->init(index) ? dialog : nullptr;
}

bool MagicExplain::init(int index) {
    index_ = index;
    setName(school::kExplainName);
    addDialogBackdrop(*this, kBackdropOpacity);
    // While this is set, the map's online clock holds its reward pop-up back; onExit clears it.
    BubbleDataCenter::getInstance()->setShow_Win(true);
    mask_ = DialogShell::addCentredMask(*this);
    layout_ = DialogShell::addLayout(*mask_, kLayoutFile);
    DialogShell::wireButton(widget("close"), [this](eng::ui::Widget*, TouchEventType t) {
        if (ButtonClick::acts(t)) close();
    });
    // The one check by time an explanation makes on its own.
    MagicBrew::finishByTime(GameUtil::getCurrentTime());
    showPictures();
    setUpButton();
    // Comes after the check by time, so a brew that is already over is drawn as finished from the
    // start.
    refresh();
    return true;
}

// Gives null without a layout or for an unknown name; the helpers that take the result accept
// null.
eng::Node* MagicExplain::widget(const std::string& name) const {
    return layout_ ? eng::ui::Helper::seekNodeByName(layout_, name) : nullptr;
}

void MagicExplain::showPictures() {
    for (int k = 0; k < 6; ++k) setPicture(widget(kPictureSlots[k]), kPotionTable[index_].explainPictures[k]);
}

void MagicExplain::setUpButton() {
    // The layout holds a button for each potion; only this potion's is shown, and button_ keeps it
    // for refresh.
    for (int i = 0; i < kPotions; ++i) show(widget(kButtons[i]), i == index_);
    button_ = widget(kButtons[index_]);
    DialogShell::wireButton(button_, [this](eng::ui::Widget* b, TouchEventType t) { touchProduce(b, t); });
    // The button wobbles when there is a potion to use or enough to brew one. This is decided
    // once, so later changes do not start it.
    const bool ready =
        MagicBrew::held(index_) > 0 || MagicBrew::ingredients(index_) >= kPotionTable[index_].need;
    if (button_ && ready) BubbleDataCenter::customAnimationPlay4(this, button_);
}

void MagicExplain::onEnter() {
    eng::Layer::onEnter();
    if (mask_) BubbleDataCenter::customAnimationLayer(mask_);
    schedule([this](float) { refresh(); }, kTickKey, kTick);
}

void MagicExplain::onExit() {
    unschedule(kTickKey);
    // Asks for the instance first, so that leaving the scene does not call getInstance when there
    // is none.
    if (BubbleDataCenter::hasInstance()) BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::Layer::onExit();
}

void MagicExplain::close() { removeFromParent(); }

void MagicExplain::refresh() {
    // Another potion's brew counts as not brewing here, so the price and time stay hidden.
    const bool brewing = MagicBrew::brewing() == index_;
    setLabelText(widget("Production_num_bubble"), std::to_string(MagicBrew::ingredients(index_)));
    // Searched inside this potion's own button, so the picture changed is the one on view.
    eng::Node* face = button_ ? eng::ui::Helper::seekNodeByName(button_, "Image_SC") : nullptr;
    const bool short_ = BubbleDataCenter::getInstance()->getGold() < kPotionTable[index_].price;
    for (int i = 0; i < kPotions; ++i) show(widget(kPrices[i]), brewing && i == index_);
    if (brewing)
        setPicture(face, short_ ? school::kShortOfCoinsPicture : school::kHurryPicture);
    else
        setPicture(face, MagicBrew::held(index_) > 0 ? school::kUsePicture : school::kBrewPicture);
    refreshBrewing(brewing);
}

void MagicExplain::refreshBrewing(bool brewing) {
    show(widget("Panel_timeless"), brewing);
    if (!brewing) return;
    const int64_t now = GameUtil::getCurrentTime();
    // The tick does not finish a brew. One that runs out while the dialog is open reads 00:00:00
    // until a tap or another check finishes it.
    setLabelText(widget("BitmapLabel_timeless"), school::brewClock(MagicBrew::remaining(now)));
    if (auto* bar = dynamic_cast<eng::ui::LoadingBar*>(widget("ProgressBar_time")))
        bar->setPercent(MagicBrew::progress(now));
}

void MagicExplain::touchProduce(eng::ui::Widget* button, TouchEventType type) {
    if (school::pressed(button, type)) produce();
}

void MagicExplain::produce() {
    // A brew whose time is up is finished, not sold: a tap on its own
    // button only shows it; another potion's tap goes on as usual.
    const int before = MagicBrew::brewing();
    // `before` is read ahead of this call because brewing() gives -1 once the brew is finished.
    if (MagicBrew::finishByTime(GameUtil::getCurrentTime()) && before == index_) {
        refresh();
        return;
    }
    // Read again: if another potion's brew has just ended, this is -1 and the tap can start a new
    // brew straight away.
    const int brewing = MagicBrew::brewing();
    const bool held = MagicBrew::held(index_) > 0;
    // Too few ingredients to brew, which leaves hurrying this potion's own brew or going to a
    // level with a held one. With neither, the tap does nothing.
    if (MagicBrew::ingredients(index_) < kPotionTable[index_].need) {
        if (brewing == index_)
            hurry();
        else if (held)
            school::goToLevel(getParent());
        return;
    }
    if (held) {
        school::goToLevel(getParent());
    } else if (brewing < 0) {
        startBrew();
    } else if (brewing == index_) {
        hurry();
    } else {
        // The parent is read before close, which detaches the dialog, and `keep` holds the dialog
        // alive until this method returns. The new dialog opens after close because onExit clears
        // the Show_Win flag; opened earlier, it would have its own flag cleared.
        eng::Node* map = getParent();
        eng::RefPtr<MagicExplain> keep(this);
        close();
        school::openExplain(map, brewing);
    }
}

void MagicExplain::startBrew() {
    // start checks the conditions again and changes nothing when it refuses.
    if (!MagicBrew::start(index_, GameUtil::getCurrentTime())) return;
    // Null when the school screen is not open on the map.
    if (MagicSchool* school = school::schoolOn(getParent())) school->refresh();
    refresh();
}

void MagicExplain::hurry() {
    const school::Purchase result = MagicBrew::finishNow(GameUtil::getCurrentTime());
    // The dialog stays open behind the coin shop, so the player can tap again after buying. Any
    // other result redraws, including NotBrewing, since finishNow may have just finished the brew
    // by time.
    if (result == school::Purchase::ShortOfCoins) {
        if (auto* map = dynamic_cast<LivesHost*>(getParent())) map->showWindowBuyGold();
        return;
    }
    if (MagicSchool* school = school::schoolOn(getParent())) school->refresh();
    refresh();
}
