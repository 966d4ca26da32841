// The lives dialog "HeartLayer" on the level map: a free life for a watched
// rewarded video (type 2; the platform answers with "videoreward_addlife")
// or a full refill for kRefillPrice coins. While it is open the map's
// pre-level dialog is hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "src/common/GameDialog.h"

class LivesHost;

class HeartLayer : public eng::Layer, public GameDialog {
public:
    static constexpr int kVideoType = 2;
    static constexpr int kRefillPrice = 5000;
    static constexpr uint8_t kBackdropOpacity = 102;
    static constexpr const char* kNotification = "videoreward_addlife";
    static constexpr const char* kLayoutFile = "UI_Layout/AddLife_1.json";
    static constexpr const char* kBackground = "newres/bg_life.png";
    // Names of the buttons the dialog makes itself.
    static constexpr const char* kCloseName = "HeartLayer_close";
    static constexpr const char* kFreeName = "HeartLayer_free";
    static constexpr const char* kBuyName = "HeartLayer_buy";

    // `flag` 1 from the map's "+" button, 0 from a start button. The caller
    // adds the dialog to the map layer.
    static eng::RefPtr<HeartLayer> CreateLife(int flag);
    ~HeartLayer() override;

    // The rewarded video was watched.
    void addOneLife();
    int getFlag() const { return flag_; }
    eng::ui::Button* getFreeButton() const { return free_; }

    void onEnter() override;
    void onExit() override;

protected:
    HeartLayer() = default;

private:
    bool init(int flag);
    void addButtons(eng::Node* background);
    void setPreLevelDialogsVisible(bool visible);
    // The map this dialog sits on, or null.
    LivesHost* map() const;
    void close();
    void touchClose(eng::ui::TouchEventType type);
    void touchFree(eng::ui::TouchEventType type);
    void touchBuy(eng::ui::TouchEventType type);

    int flag_ = 0;
    eng::ui::Button* free_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    std::vector<eng::RefPtr<eng::Node>> hidden_;
};
