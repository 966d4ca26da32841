// The seven-day login calendar "LoginReward": each day's reward with its
// claimed mark, later unclaimed days drawn grey, a spinning marker on today
// while it is unclaimed, and the claim button. A claim adds the day's items
// to the stocks, announces them with pop-ups on the screen below and closes
// the dialog once they have shown.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"

class LoginReward : public eng::ColorLayer, public GameDialog {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/DailyReward_1.json";
    static constexpr uint8_t kBackdropOpacity = 100;
    // The dialog goes this long after a claim (day 7 has three pop-ups).
    static constexpr float kCloseAfterClaim = 2.1f;
    static constexpr float kCloseAfterWeek = 6.2f;

    // The calendar for daily day `day` (1..7).
    static eng::RefPtr<LoginReward> createReward(int day);

    int getDay() const { return day_; }
    // Claims today's reward; nothing when it is claimed already.
    void claim();

    void onEnter() override;
    void onExit() override;

protected:
    LoginReward() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
        setCascadeOpacityEnabled(false);
        setCascadeColorEnabled(false);
    }

private:
    bool init(int day);
    void showDays();
    void greyDay(int day);
    void markToday();
    void showClaimed();
    void touchClaim(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    void touchClose(eng::ui::TouchEventType type);

    int day_ = 1;
    eng::Node* layout_ = nullptr;
    bool claimed_ = false;
};
