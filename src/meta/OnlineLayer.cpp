/*
 * Builds the online-reward dialog from its layout and keeps it in step with two values in
 * BubbleDataCenter: the current reward index and the seconds left. init calls showRows, which
 * gives each row its look once; from onEnter on, update redraws the countdown every frame and
 * lights the button when the time is up. A tap goes through touchClaim to getProps, which has
 * RewardGrants book the claim before the dialog removes itself. When no reward is current, row_
 * stays 0 and update does nothing.
 */
#include "src/meta/OnlineLayer.h"

#include <cstdio>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/common/ButtonClick.h"
#include "src/common/DialogShell.h"
#include "src/common/LabelText.h"
#include "src/common/TheMaskLayer.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/RewardGrants.h"
#include "src/meta/RewardWidgets.h"

namespace {

// Widget names of one reward row in the layout, with the grey pictures it takes while its turn has
// not come. A null grey picture leaves that widget as it is.
struct Row {
    const char* button;
    const char* item;
    const char* greyItem;
    const char* time;
    const char* greyTime;
    const char* amount;
    const char* greyAmount;
    const char* text;
    float timeY;  // where the countdown stands on this row (0: its layout place)
};
constexpr const char* kGreyAmount = "UI_Layout/UI/gray/online_add.png";
// Entry n - 1 describes row n. Row 1 needs no grey pictures, because showRows greys only the rows
// after the current one, and that is at least 1.
constexpr Row kRowsOf[] = {
    {"Button_get_reward1", "Image_get_prop1", nullptr, "Image_time_text1", nullptr, "Image_show_num1",
     nullptr, "Image_get_reward_text1", 0.f},
    {"Button_get_reward2", "Image_get_prop2", "UI_Layout/UI/Prop/gray_lava.png", "Image_time_text2",
     "UI_Layout/UI/gray/time_gray_20.png", "Image_show_num2", kGreyAmount, "Image_get_reward_text2", 570.f},
    {"Button_get_reward3", "Image_get_prop3", "UI_Layout/UI/Prop/gray_sprite.png", "Image_time_text3",
     "UI_Layout/UI/gray/time_gray_45.png", "Image_show_num3", kGreyAmount, "Image_get_reward_text3", 370.f},
    {"Button_get_reward4", "Image_get_prop4_2", "UI_Layout/UI/Prop/gray_Sprite_and_add.png",
     "Image_time_text4", "UI_Layout/UI/gray/time_gray_60.png", "Image_show_num4_2", kGreyAmount,
     "Image_get_reward_text4", 170.f},
};
constexpr float kTimeX = 216.f;
constexpr float kTakenShift = 20.f;
constexpr const char* kGreyButton = "UI_Layout/UI/dialog/online_get_button_gray.png";
constexpr const char* kLitButton = "UI_Layout/UI/dialog/online_get_button.png";
constexpr const char* kTaken = "UI_Layout/UI/dialog/Onlien_has_get.png";
constexpr const char* kNoShareText = "UI_Layout/UI/dialog/online_button_text_1.png";

// The fraction is cut off and anything at or below zero gives 00:00:00. For 3725.9, s is 3725:
// 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so the text is 01:02:05.
std::string clockText(float seconds) {
    const int s = seconds > 0.f ? int(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

}  // namespace

eng::RefPtr<onlineLayer> onlineLayer::create() {
    eng::RefPtr<onlineLayer> dialog(new onlineLayer());
    return dialog->init() ? dialog : nullptr;
}

bool onlineLayer::init() {
    setName("onlineLayer");
    // Scales by height alone: a visible height of 1920 gives 1920 / 1280 = 1.5.
    setScale(eng::Director::getInstance().getVisibleSize().height / 1280.f);
    TheMaskLayer* mask = DialogShell::addCentredMask(*this);
    layout_ = DialogShell::addLayout(*mask, kLayoutFile);
    time_ = RewardWidgets::find(layout_, "time_fnt");
    DialogShell::wireButton(RewardWidgets::find(layout_, "Button_close"),
                            [this](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClose(t); });
    // The handlers outlive the loop, so each captures its own row number by value.
    for (int row = 1; row <= kRows; ++row)
        DialogShell::wireButton(
            RewardWidgets::find(layout_, kRowsOf[row - 1].button),
            [this, row](eng::ui::Widget*, eng::ui::TouchEventType t) { touchClaim(row, t); });
    if (!BubbleDataCenter::getInstance()->getIsShowWeixin())
        RewardWidgets::setPicture(RewardWidgets::find(layout_, "Image_get_reward_text1"), kNoShareText);
    showRows();
    return true;
}

void onlineLayer::showRows() {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int current = dc.GetRewardItem();
    // An index outside 1..4, such as 5 after the last claim, belongs to no row. Leaving here keeps
    // row_ at 0 and kRowsOf within its bounds.
    if (current < 1 || current > kRows) {
        if (time_) time_->setVisible(false);
        return;
    }
    // Has to be set before placeTime, which looks up the countdown's place by it.
    row_ = current;
    // With reward 2 current, rows 3 and 4 go grey and row 1 is marked taken.
    for (int row = current + 1; row <= kRows; ++row) greyRow(row);
    for (int row = 1; row < current; ++row) markTaken(row);
    placeTime();
    eng::Node* button = RewardWidgets::find(layout_, kRowsOf[row_ - 1].button);
    // Remembers that there was time left on opening, so that update lights the button when it runs
    // out. A reward already due has nothing to wait for, and its button is animated here instead.
    counting_ = dc.getItemTime() > 0.f;
    if (counting_) {
        showTime(dc.getItemTime());
        RewardWidgets::setPicture(button, kGreyButton);
    } else {
        if (time_) time_->setVisible(false);
        if (button) BubbleDataCenter::customAnimationPlay4(this, button);
    }
}

void onlineLayer::greyRow(int row) {
    const Row& r = kRowsOf[row - 1];
    if (r.greyItem) RewardWidgets::setPicture(RewardWidgets::find(layout_, r.item), r.greyItem);
    if (r.greyTime) RewardWidgets::setPicture(RewardWidgets::find(layout_, r.time), r.greyTime);
    if (r.greyAmount) RewardWidgets::setPicture(RewardWidgets::find(layout_, r.amount), r.greyAmount);
    RewardWidgets::setPicture(RewardWidgets::find(layout_, r.button), kGreyButton);
    // The grey pictures carry their own wording.
    const std::string n = std::to_string(row);
    for (const std::string& label : {"Text_time_" + n, "Text_num_" + n})
        if (eng::Node* text = RewardWidgets::find(layout_, label)) text->setVisible(false);
}

// Hides the row's text and button and puts the taken picture in the button's place. The picture
// joins the button's parent because a child of the hidden button would not be drawn, and the
// copied position is in the parent's space.
void onlineLayer::markTaken(int row) {
    const Row& r = kRowsOf[row - 1];
    if (eng::Node* text = RewardWidgets::find(layout_, r.text)) text->setVisible(false);
    eng::Node* button = RewardWidgets::find(layout_, r.button);
    if (!button) return;
    button->setVisible(false);
    if (eng::RefPtr<eng::Sprite> taken = eng::Sprite::create(kTaken); taken && button->getParent()) {
        taken->setPosition(button->getPosition() + eng::Vec2{kTakenShift, 0.f});
        button->getParent()->addChild(taken);
    }
}

// Row 1 has timeY 0, so the countdown keeps its layout place; for row 3 it moves to (216, 370).
void onlineLayer::placeTime() {
    const float y = kRowsOf[row_ - 1].timeY;
    if (time_ && y > 0.f) time_->setPosition(kTimeX, y);
}

void onlineLayer::showTime(float seconds) {
    if (!time_) return;
    time_->setVisible(true);
    setLabelText(time_, clockText(seconds));
}

void onlineLayer::onEnter() {
    eng::ColorLayer::onEnter();
    // Open, it holds back the map's own pop-ups, itself included.
    BubbleDataCenter::getInstance()->setShow_Win(true);
    if (!getChildren().empty()) BubbleDataCenter::customAnimationLayer(getChildren().back().get());
    scheduleUpdate();
}

void onlineLayer::onExit() {
    unscheduleUpdate();
    // Clearing the flag here rather than in the touch handlers covers a claim, a close and removal
    // along with the screen alike.
    BubbleDataCenter::getInstance()->setShow_Win(false);
    eng::ColorLayer::onExit();
}

void onlineLayer::update(float) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    if (row_ == 0) return;
    if (dc.getItemTime() > 0.f) {
        showTime(dc.getItemTime());
        return;
    }
    // Passed only on the first frame without time left. Later frames, and a dialog opened with its
    // reward already due, stop here.
    if (!counting_) return;
    counting_ = false;
    if (time_) time_->setVisible(false);
    RewardWidgets::setPicture(RewardWidgets::find(layout_, kRowsOf[row_ - 1].button), kLitButton);
}

void onlineLayer::getProps() {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    // Kept in a local because claimOnline moves the stored index on: after claiming 2 it is 3, yet
    // the pop-ups must be those of 2.
    const int reward = dc.GetRewardItem();
    if (RewardGrants::claimOnline(dc, reward)) {
        // The pop-ups go on the parent, since this dialog is about to leave and the later ones are
        // timed by actions on that screen.
        if (eng::Node* screen = getParent())
            RewardWidgets::showPopUps(*screen, RewardGrants::online(reward).popUps);
        dc.setShowFlag();
        dc.setDailyReward();
        dc.setOnLine();
    }
    // Stays last, as leaving the parent may free this dialog. It also closes when nothing was
    // claimed.
    removeFromParent();
}

// Wired to all four rows, but claims only on release, with the countdown over and the row being
// the current one. Those tests have to sit here, because getProps takes whatever reward is current
// and looks at no time.
void onlineLayer::touchClaim(int row, eng::ui::TouchEventType type) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const bool ready = dc.getItemTime() <= 0.f;
    if (type == eng::ui::TouchEventType::BEGAN) ButtonClick::play();
    if (type == eng::ui::TouchEventType::CANCELED && ready) {
        if (eng::Node* button = RewardWidgets::find(layout_, kRowsOf[row - 1].button))
            BubbleDataCenter::customAnimationPlay4(this, button);
    }
    if (type != eng::ui::TouchEventType::ENDED || !ready || row != dc.GetRewardItem()) return;
    getProps();
}

void onlineLayer::touchClose(eng::ui::TouchEventType type) {
    if (ButtonClick::acts(type)) removeFromParent();
}
