// The front of the pots, drawn over the falling bubbles (play screen z 4):
// the pot layout with the panel of pot values that rises while bubbles fall
// ("Panel_drop_score") and its doubled twin for double-score mode
// ("Panel_drop_score_double").
#pragma once

#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/PotLayer.h"

class GamePotBefore : public PotLayer {
public:
    static constexpr const char* kLayoutFile = "Layout/Vesperquill_pot_1.json";
    static constexpr float kPanelSeconds = 0.5f;
    static constexpr eng::Vec2 kPanelUp{0.f, 0.f};
    static constexpr eng::Vec2 kPanelDown{0.f, -100.f};

    // `visible` is the screen size in pixels (W, H).
    static eng::RefPtr<GamePotBefore> create(eng::Size visible);

    // Every frame of running play with the number of falling bubbles: the
    // panel rises when one falls and sinks when none is left.
    void Show_pot_score(int fallingCount);
    bool isPanelUp() const { return panelUp_; }
    // Double-score mode shows the doubled values instead.
    void showDoublePanel(bool on);

    // Both pot layouts back to the first frame of their idle timelines; this
    // layout stops its jiggle and goes back to rest. `back` may be null.
    void stop_shake(GamePotAfter* back);

    // Null when the layout file is missing.
    eng::Node* getScorePanel() const { return scorePanel_; }
    eng::Node* getDoublePanel() const { return doublePanel_; }

private:
    explicit GamePotBefore(eng::Size visible);

    eng::Node* scorePanel_ = nullptr;
    eng::Node* doublePanel_ = nullptr;
    bool panelUp_ = false;
};
