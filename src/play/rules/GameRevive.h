// The continue offer "GameRevive", opened when a level runs out of shots
// before its goal. Three ways out: a free revive for a watched rewarded
// video (type 6; the platform answers with "videoreward_fuhuo"), a revive
// for kPrice coins (the coin shop opens on top when they are short), or the
// close button, which takes the lost path with the colour counts.
#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "src/common/GameDialog.h"
#include "src/play/rules/ResultHost.h"

class GameRevive : public eng::Layer, public GameDialog {
public:
    static constexpr const char* kName = "GameRevive";
    static constexpr int kZOrder = 152;
    static constexpr int kVideoType = 6;
    static constexpr int kPrice = 1000;
    static constexpr int kShopZ = 10;
    static constexpr uint8_t kBackdropOpacity = 76;
    static constexpr const char* kNotification = "videoreward_fuhuo";
    static constexpr const char* kBackground = "newres/bg_fuhuo.png";
    // Names of the buttons the dialog makes itself.
    static constexpr const char* kCloseName = "GameRevive_close";
    static constexpr const char* kFreeName = "GameRevive_free";
    static constexpr const char* kBuyName = "GameRevive_1000";

    // The offer for a level of `mode` stopped at `progress` of `goal`
    // units; `counts` go to the lost path when it is refused. The caller
    // adds it at kZOrder.
    static eng::RefPtr<GameRevive> createBuy(int mode, int progress, int goal, const ColourCounts& counts,
                                             ResultHost* host);

    // The rewarded video was watched: revive.
    void fuhuo();
    // Coins paid: revive.
    void BuyProp();

    int getMode() const { return mode_; }
    int getProgress() const { return progress_; }
    int getGoal() const { return goal_; }
    const ColourCounts& getCounts() const { return counts_; }
    eng::ui::Button* getFreeButton() const { return free_; }

    void onEnter() override;
    void onExit() override;

protected:
    GameRevive() = default;

private:
    bool init(int mode, int progress, int goal, const ColourCounts& counts, ResultHost* host);
    void addButtons(eng::Node* background);
    void revive();
    void touchClose(eng::ui::TouchEventType type);
    void touchFree(eng::ui::TouchEventType type);
    void touchBuy(eng::ui::TouchEventType type);

    int mode_ = 0;
    int progress_ = 0;
    int goal_ = 0;
    ColourCounts counts_{};
    ResultHost* host_ = nullptr;
    eng::ui::Button* free_ = nullptr;
    // Set once the dialog has chosen its way out; later taps and notices do nothing.
    bool done_ = false;
};
