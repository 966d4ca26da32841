// What the two pot layers share: one layout file resting at (W/2, 0.09375·H)
// with its timeline, the double-score shaking and the return to rest. A
// missing layout file leaves an empty stand-in node, so the pots' anchors
// and panels still have a parent and the game goes on without pictures.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/ActionTimeline.h"

class PotLayer : public eng::Layer {
public:
    static constexpr float kRestYFactor = 0.09375f;  // of H
    static constexpr int kShakeTag = 0x504f54;       // the double-score jiggle
    static constexpr float kShakeStep = 0.1f;        // seconds each way

    eng::Node* getLayout() const { return layout_.get(); }
    // Null when the layout file is missing.
    eng::ui::ActionTimeline* getTimeline() const { return timeline_.get(); }
    eng::Vec2 getRestPosition() const { return rest_; }

    // Double-score mode: the "Animation0" timeline and a jiggle that lasts
    // until stop_shake.
    void start_shake();
    // The first frame of the idle timeline, shown and held.
    void showIdleFirstFrame();

protected:
    PotLayer(eng::Size visible, const std::string& file, std::string idleName);
    // Stops the jiggle and puts the layout back at rest.
    void stopLayoutShake();

    eng::Size visible_;

private:
    eng::RefPtr<eng::Node> layout_;
    eng::RefPtr<eng::ui::ActionTimeline> timeline_;
    eng::Vec2 rest_;
    std::string idleName_;
};
