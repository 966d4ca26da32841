/*
 * Draws a seven-day calendar from the stored claim flags and lets the player claim the day it was
 * created for. init fixes day_ first, because the marking of days, the grant and the closing delay
 * all depend on it, then shows either the claimed look or a marker on today. A claim writes to the
 * store in one transaction, updates the widgets and starts a timed removal. The tables below are
 * indexed by day - 1, apart from kGreyItems, which is searched by day.
 */
#include "src/meta/LoginReward.h"

#include <algorithm>
#include <string>

#include "engine/action/DelayTime.h"
#include "engine/action/Hide.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogBackdrop.h"
#include "src/common/DialogShell.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/data/GameStore.h"
#include "src/meta/DayCheck.h"
#include "src/meta/RewardGrants.h"
#include "src/meta/RewardWidgets.h"
#include "src/meta/SelectLevel.h"

namespace {

constexpr int kClaimed = 2;
constexpr float kMarkerTurn = 13.f;
constexpr const char* kClaimedMarks[] = {"Image_reward_one_uncheck",   "Image_reward_two_uncheck",
                                         "Image_reward_three_uncheck", "Image_reward_four_uncheck",
                                         "Image_reward_five_uncheck",  "Image_reward_six_uncheck",
                                         "Image_reward_seven1_uncheck"};
constexpr const char* kBackgrounds[] = {"Image_one_day_bg", "Image_two_day_bg", "Image_three_day_bg",
                                        "Image_four_bg",    "Image_five_bg",    "Image_six_bg",
                                        "Image_seven_bg"};
constexpr const char* kDayLayers[] = {"Layer_one_day",  "Layer_two_day", "Layer_three_day", "Layer_four_day",
                                      "Layer_five_day", "Layer_six_day", "Layer_seven_day"};
constexpr const char* kGreyBackground = "UI_Layout/UI/dailyGray/gray_reward_bg1.png";
constexpr const char* kGreyWeekBackground = "UI_Layout/UI/dailyGray/gray_reward_bg2.png";
constexpr const char* kGreyRainbow = "UI_Layout/UI/dailyGray/rainbow_gray.png";
constexpr const char* kGreyAddBall = "UI_Layout/UI/dailyGray/add_ball_gray.png";
constexpr const char* kGreyLava = "UI_Layout/UI/dailyGray/lava_gray.png";
constexpr const char* kGreySprite = "UI_Layout/UI/dailyGray/sprite_gray.png";
constexpr const char* kGreyFire = "UI_Layout/UI/dailyGray/firee_gray.png";
constexpr const char* kGreyMagic = "UI_Layout/UI/dailyGray/magic_gray.png";

struct GreyItem {
    int day;
    const char* widget;
    const char* picture;
};
// Day 7 has three rows, one for each item it shows, so greyDay goes through the whole table and
// does not stop at the first match.
constexpr GreyItem kGreyItems[] = {
    {1, "Image_rainbow_ball", kGreyRainbow},    {2, "Image_add_ball", kGreyAddBall},
    {3, "Image_lava_ball", kGreyLava},          {4, "Image_sprite_ball", kGreySprite},
    {5, "Image_firee_ball", kGreyFire},         {6, "Image_magic_ball", kGreyMagic},
    {7, "Image_seven_magic", kGreyMagic},       {7, "Image_seven_add_ball", kGreyAddBall},
    {7, "Image_seven_sprite_ball", kGreySprite}};

constexpr const char* kDayMarker = "UI_Layout/UI/show_curr_day.png";
constexpr const char* kWeekMarker = "UI_Layout/UI/seven_light.png";
constexpr eng::Vec2 kDayMarkerAt{95.f, 150.f};
constexpr eng::Vec2 kWeekMarkerAt{255.f, 125.f};
constexpr const char* kClaimedTitle = "UI_Layout/UI/dialog/sign_confirm_text_win_title.png";
constexpr const char* kClaimedButton = "UI_Layout/UI/dailyGray/sign_confirm_text.png";

}  // namespace

eng::RefPtr<LoginReward> LoginReward::createReward(int day) {
    eng::RefPtr<LoginReward> dialog(new LoginReward());
    return dialog->init(day) ? dialog : nullptr;
}

bool LoginReward::init(int day) {
    // A day out of range becomes 1, not the nearest valid day: 0 and 8 both give 1. This keeps
    // day_ - 1 inside the tables that have seven entries.
    day_ = day < 1 || day > DayCheck::kDays ? 1 : day;
    setName("LoginReward");
    addDialogBackdrop(*this, kBackdropOpacity);
    TheMaskLayer* mask = DialogShell::addCentredMask(*this);
    layout_ = DialogShell::addLayout(*mask, kLayoutFile);
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_sign_confirm"),
                            [this](eng::ui::Widget* w, eng::ui::TouchEventType t) { touchClaim(w, t); });
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_reward_close"),
                            [this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClose(t); });
    showDays();
    // A day already claimed gets the claimed title and button and no marker, so the marker exists
    // only while there is something to claim.
    if (DayCheck::claimedToday(*BubbleDataCenter::getInstance()))
        showClaimed();
    else
        markToday();
    return true;
}

void LoginReward::onEnter() {
    eng::ColorLayer::onEnter();
    BubbleDataCenter::getInstance()->setShow_Win(true);
    if (!getChildren().empty()) BubbleDataCenter::customAnimationLayer(getChildren().back().get());
}

void LoginReward::onExit() {
    BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::ColorLayer::onExit();
}

void LoginReward::showDays() {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    for (int d = 1; d <= DayCheck::kDays; ++d) {
        const bool claimed = dc.getDailyRewardFlag(uint8_t(d));
        if (eng::Node* mark = RewardWidgets::find(layout_, kClaimedMarks[d - 1])) mark->setVisible(claimed);
        // Days before today keep their colours even when they were missed. With day_ at 3 and no
        // flags set, days 4 to 7 turn grey, while 1 and 2 are told apart from claimed days by the
        // absent mark.
        if (d > day_ && !claimed) greyDay(d);
    }
}

void LoginReward::greyDay(int day) {
    // The last day has its own grey background picture; the other six share one.
    RewardWidgets::setPicture(RewardWidgets::find(layout_, kBackgrounds[day - 1]),
                              day == DayCheck::kDays ? kGreyWeekBackground : kGreyBackground);
    for (const GreyItem& item : kGreyItems)
        if (item.day == day)
            RewardWidgets::setPicture(RewardWidgets::find(layout_, item.widget), item.picture);
}

void LoginReward::markToday() {
    eng::Node* layer = RewardWidgets::find(layout_, kDayLayers[day_ - 1]);
    if (!layer) return;
    const bool week = day_ == DayCheck::kDays;
    eng::RefPtr<eng::Sprite> marker = eng::Sprite::create(week ? kWeekMarker : kDayMarker);
    if (!marker) return;
    // claim finds the marker by this name to take it away.
    marker->setName("LoginReward_today");
    marker->setPosition(week ? kWeekMarkerAt : kDayMarkerAt);
    // The marker is set spinning before it joins the day's layer, which then owns it; no pointer
    // to it is kept here.
    RewardWidgets::spin(marker.get(), kMarkerTurn);
    layer->addChild(marker);
}

void LoginReward::showClaimed() {
    RewardWidgets::setPicture(RewardWidgets::find(layout_, "Image_confirm_text"), kClaimedTitle);
    RewardWidgets::setPicture(RewardWidgets::find(layout_, "Button_sign_confirm"), kClaimedButton);
}

void LoginReward::claim() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // claimed_ stops a second claim through this dialog, and the stored state stops one made
    // earlier, for instance through another copy of the dialog.
    if (claimed_ || DayCheck::claimedToday(dc)) return;
    claimed_ = true;
    // The grant is looked up once, so the items added to the stocks and the pop-ups that announce
    // them come from the same value.
    const RewardGrant grant = RewardGrants::daily(day_);
    // Stocks, state, flag and time go into one transaction because they belong together: items
    // stored without the flag could be claimed again, and a flag without the items would lose the
    // reward. For the time, a stored 2000 and a clock at 1500 leave 2000.
    GameStore::get().transaction([&] {
        RewardGrants::add(dc, grant);
        dc.SetRailyRewardState(kClaimed);
        dc.setDailyRewardFlag(uint8_t(day_));
        // Never back: a clock set back must not make the next day come early.
        dc.setDailyRewardTime(std::max(dc.getDailyRewardTime(), BubbleDataCenter::getCurrentTime()));
    });
    // The pop-ups go on the parent, as this dialog is hidden a few lines below and would hide them
    // with it.
    if (eng::Node* screen = getParent()) RewardWidgets::showPopUps(*screen, grant.popUps);
    if (eng::Node* mark = RewardWidgets::find(layout_, kClaimedMarks[day_ - 1])) mark->setVisible(true);
    // On a parent that is not the level map the cast gives null and the call is skipped.
    if (auto* map = dynamic_cast<SelectLevel*>(getParent())) map->setHieLogin();
    if (eng::Node* marker = RewardWidgets::find(layout_, "LoginReward_today")) marker->removeFromParent();
    showClaimed();
    // The dialog disappears at once but stays in the scene, hidden, for 2.1 seconds, or 6.2 on day
    // 7, and then removes itself. onExit comes with the removal, so setShow_Win stays true while
    // the pop-ups play.
    const float gone = day_ == DayCheck::kDays ? kCloseAfterWeek : kCloseAfterClaim;
    runAction(
        eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(gone), eng::RemoveSelf::create()));
}

void LoginReward::touchClaim(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (!ButtonClick::acts(type)) return;
    // Running actions are stopped first so that quick taps do not pile up press animations on the
    // button. A tap after the claim still animates, but claim returns at once.
    sender->stopAllActions();
    BubbleDataCenter::customAnimationPlay4(this, sender);
    claim();
}

void LoginReward::touchClose(eng::ui::TouchEventType type) {
    if (ButtonClick::acts(type)) removeFromParent();
}
