// The gate dialog "AndroidLockLevel" over the map: the jar of the closed
// gate, the time until the gate opens by itself (refreshed every frame) and
// the button that opens it at once for 6000 coins, or offers the coin shop
// when the coins fall short. At the six-hour mark it opens the gate, walks
// the avatar on and closes by itself.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Widget.h"
#include "src/common/GameDialog.h"
#include "src/common/PlatformTargets.h"

class AndroidLockLevel : public eng::ColorLayer, public GameDialog, public LevelGateTarget {
public:
    static constexpr const char* kLayoutFile = "UI_Layout/LcokLevel_1.json";
    static constexpr const char* kRankingFile = "UI_Layout/RankingUi.json";
    static constexpr uint8_t kBackdropOpacity = 65;

    // The dialog for gate 1..10.
    static eng::RefPtr<AndroidLockLevel> CreateJar(int gate);

    int getGate() const { return gate_; }
    // The countdown as shown: hours, minutes, seconds.
    int getHours() const { return shown_ / 3600; }
    int getMinutes() const { return shown_ / 60 % 60; }
    int getSeconds() const { return shown_ % 60; }

    // Pays 6000 coins for the gate; with too few, the coin shop opens and
    // nothing is taken.
    void pay();
    // Opens the gate now, tells the map and closes.
    void buyLevel() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    AndroidLockLevel() : eng::ColorLayer(eng::Color4B{0, 0, 0, 0}) {
        setCascadeOpacityEnabled(false);
        setCascadeColorEnabled(false);
    }

private:
    bool init(int gate);
    void addJar();
    void hideRanking();
    void showCountdown();
    void tellMapAndClose();
    void touchPay(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    int gate_ = 0;
    int shown_ = 0;
    eng::Node* layout_ = nullptr;
};
