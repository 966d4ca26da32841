// The in-play item shop "BuyItem" for one shot item (kind 1 rainbow, 2 fire,
// 3 magic): a rewarded video for one ball (types 3, 4, 5, paid out by the
// platform reward dispatch) or three balls for 3000 coins, with the coin
// shop on top when the coins are short. What it grants is handed to the
// screen that opened it, which loads the ball; closing it hands the
// screen back its launcher.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "src/common/GameDialog.h"
#include "src/common/ItemShopHost.h"

class BuyItem : public eng::Layer, public GameDialog {
public:
    static constexpr int kBundle = 3;
    static constexpr int kBundlePrice = 3000;
    static constexpr int kFirstVideoType = 3;  // + kind - 1
    static constexpr uint8_t kMaskOpacity = 102;
    static constexpr const char* kLayoutFile = "UI_Layout/shop_Dj.json";
    static constexpr const char* kBackground = "newres/bg_buyitem.png";
    static constexpr const char* kNotification = "videoreward_item";
    // Names of the pieces the shop makes itself.
    static constexpr const char* kCloseName = "BuyItem_close";
    static constexpr const char* kFreeName = "BuyItem_free";
    static constexpr const char* kBuyName = "BuyItem_buy";

    // Null for a kind outside 1..3.
    static eng::RefPtr<BuyItem> createBuy(int kind, ItemShopHost& host);
    ~BuyItem() override;

    int kind() const { return kind_; }
    eng::ui::Button* getFreeButton() const { return free_; }

protected:
    BuyItem(int kind, ItemShopHost& host) : kind_(kind), host_(host) {}

private:
    bool init();
    void addPictures(eng::Node& background);
    void addButtons(eng::Node& background);
    void touchClose(eng::ui::TouchEventType type);
    void touchFree(eng::ui::TouchEventType type);
    void touchBuy(eng::ui::TouchEventType type);
    void videoRewarded();
    void grant();

    int kind_;
    ItemShopHost& host_;
    eng::Vec2 upper_;
    eng::Vec2 lower_;
    eng::ui::Button* free_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
};
