// The back of the pots, drawn behind the falling bubbles (play screen z 2):
// the pot layout, one anchor per pot inside it where splashes and lights
// play, and one node per pot on the layer where the pot's score label rises.
#pragma once

#include <array>

#include "src/play/rules/PotLayer.h"
#include "src/play/rules/PotTable.h"

class GamePotAfter : public PotLayer {
public:
    static constexpr const char* kLayoutFile = "Layout/Vesperquill_poton_1.json";
    static constexpr int kAnchorZ = 20;
    // Height of each pot's anchor and score node, as a share of H.
    static constexpr std::array<float, pots::kCount> kHeightFactor{0.12675f, 0.12275f, 0.11975f, 0.12275f,
                                                                   0.12675f};

    // `visible` is the screen size in pixels (W, H).
    static eng::RefPtr<GamePotAfter> create(eng::Size visible);

    // Pot 0..4; null for any other number.
    eng::Node* getAnchor(int pot) const;
    eng::Node* getScoreNode(int pot) const;

    // Stops the double-score jiggle; the layout goes back to rest.
    void stop_shake() { stopLayoutShake(); }

private:
    explicit GamePotAfter(eng::Size visible);

    std::array<eng::RefPtr<eng::Node>, pots::kCount> anchors_;
    std::array<eng::RefPtr<eng::Node>, pots::kCount> scoreNodes_;
};
