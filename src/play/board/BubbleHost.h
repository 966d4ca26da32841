// What a bubble asks of the play screen it lives on: the pooled combo
// animation, the black hole's hurt effect, the wall sound and the fire ball's
// trail. The play screen installs itself while it exists; without a host a
// bubble still runs its own behaviour and makes its combo animation itself.
#pragma once

#include "engine/anim/Armature.h"
#include "engine/core/RefPtr.h"

class Bubble;

class BubbleHost {
public:
    virtual ~BubbleHost() = default;

    // A combo animation "XC_lianxiao_Effect" with no parent, ready to play:
    // an idle one from the pool (tinted white) or a new one added to it.
    // Null when the animation cannot be made.
    virtual eng::RefPtr<eng::Armature> comboEffect() = 0;
    // A black hole has just dropped to two lives.
    virtual void blackHoleHurt(Bubble& hole) = 0;
    // A shot touched a wall: 1 for a side wall.
    virtual void play_wall_sound(int n) = 0;
    // A fire ball's first flight step: its trail.
    virtual void fireTrail(Bubble& ball) = 0;

    // The host bubbles report to; null when no play screen is up.
    static BubbleHost* installed() { return installed_; }
    static void install(BubbleHost* host) { installed_ = host; }
    // Clears the host only if it is still `host`.
    static void uninstall(BubbleHost* host) {
        if (installed_ == host) installed_ = nullptr;
    }

private:
    inline static BubbleHost* installed_ = nullptr;
};
