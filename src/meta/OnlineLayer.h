// The online-reward dialog "onlineLayer": four rewards for time spent in
// the game each day, the current one counting down. Rows before the
// current reward show as taken, rows after it grey; when the countdown runs
// out the current row's button lights up and a claim grants the reward
// (RewardGrants), shows its pop-ups on the screen below and closes.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"
#include "src/common/PlatformTargets.h"

class onlineLayer : public eng::ColorLayer, public GameDialog, public OnlineRewardTarget {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/OnLine_1.json";
    static constexpr int kRows = 4;

    static eng::RefPtr<onlineLayer> create();
    // Opened on the play screen.
    void setGame() { onPlayScreen_ = true; }
    bool isOnPlayScreen() const { return onPlayScreen_; }

    // Grants the current reward, shows its pop-ups and closes (nothing is
    // granted when all are taken or none is set).
    void getProps() override;
    // The row whose countdown runs (1..4), or 0.
    int getRow() const { return row_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    onlineLayer() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
        setCascadeOpacityEnabled(false);
        setCascadeColorEnabled(false);
    }

private:
    bool init();
    void showRows();
    void greyRow(int row);
    void markTaken(int row);
    void placeTime();
    void showTime(float seconds);
    void touchClaim(int row, eng::ui::TouchEventType type);
    void touchClose(eng::ui::TouchEventType type);

    eng::Node* layout_ = nullptr;
    eng::Node* time_ = nullptr;
    int row_ = 0;
    bool counting_ = false;
    bool onPlayScreen_ = false;
};
