// A black hole swallows a shot: the shot shrinks into it, the hole loses a
// life (all three to a Rainbow) and, while it lives, pulls its surroundings
// toward itself; its last life gone, it dies.
#pragma once

#include "engine/action/FiniteTimeAction.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

class Bubble;
class SpecialsHost;

class BlackHole {
public:
    static constexpr int kSwallowSound = 31;

    explicit BlackHole(SpecialsHost& host) : host_(host) {}

    // The shot has already left the launcher; it goes into `hole`.
    void swallow(Bubble& shot, Bubble& hole);
    // Rings 2, 1 and 3 around the hole at `cell` sway toward `position`.
    void Black_hole(eng::Vec2 cell, eng::Vec2 position);

    // How far toward the centre a bubble of `ring` at `distance` sways:
    // the factor its offset from the centre is scaled by.
    static float pullFactor(int ring, float distance);
    // The sway: to the pulled place in 0.36 s and back in 0.18 s.
    static eng::RefPtr<eng::FiniteTimeAction> xi_beHit(int ring, eng::Vec2 p, eng::Vec2 centre);

    // A swallowed shot counts as a booster ball until the after-shot step ends.
    bool swallowedThisShot() const { return swallowed_; }
    void shotDone() { swallowed_ = false; }

private:
    void shrinkInto(Bubble& shot, Bubble& hole);

    SpecialsHost& host_;
    bool swallowed_ = false;
};
