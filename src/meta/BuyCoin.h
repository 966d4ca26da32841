// The coin shop "BuyCoin": opened wherever a dialog finds too few coins.
// It offers a rewarded video for coins (type 1, paid out by the platform
// reward dispatch) and shows the coin count, following it every 0.02 s
// while it is on screen. The map adds it at z 1; other dialogs add it to
// themselves.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBMFont.h"
#include "src/common/GameDialog.h"

class BuyCoin : public eng::Layer, public GameDialog {
public:
    static constexpr int kVideoType = 1;
    static constexpr float kCoinTick = 0.02f;
    static constexpr uint8_t kBackdropOpacity = 102;
    static constexpr const char* kLayoutFile = "UI_Layout/Buy_Gold_1.json";
    static constexpr const char* kBackground = "newres/bg_shop.png";
    static constexpr const char* kFont = "newres/showOrbglimmers.fnt";
    // Names of the pieces the shop makes itself.
    static constexpr const char* kCloseName = "BuyCoin_close";
    static constexpr const char* kFreeName = "BuyCoin_free";
    static constexpr const char* kCoinLabelName = "BuyCoin_coins";

    // The reward pop-up of `amount` items of `kind`, shown beside the shop
    // when the coins grew (coins are kind 7, shown as 35). Until one is
    // registered nothing is shown.
    using PopUpMaker = std::function<eng::RefPtr<eng::Node>(int kind, int amount)>;
    static constexpr int kCoinKind = 7;
    static constexpr int kPopUpAmount = 35;
    static constexpr int kPopUpZ = 155;

    // `transparent` leaves the backdrop clear (every caller passes false).
    static eng::RefPtr<BuyCoin> createBuy(bool transparent);
    static void setCoinPopUp(PopUpMaker maker);

    int getShownCoins() const { return shownCoins_; }
    eng::ui::Button* getFreeButton() const { return free_; }

    void onEnter() override;
    void onExit() override;

protected:
    BuyCoin() = default;

private:
    bool init(bool transparent);
    void addButtons(eng::Node* background);
    void followCoins();
    void showCoinPopUp();
    void touchClose(eng::ui::TouchEventType type);
    void touchFree(eng::ui::TouchEventType type);

    eng::ui::TextBMFont* coinLabel_ = nullptr;
    eng::ui::Button* free_ = nullptr;
    int shownCoins_ = 0;
};
