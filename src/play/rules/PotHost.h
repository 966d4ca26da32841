// What the pots and the falling-bubble physics ask of the play screen. The
// play screen implements it; tests use a fake. Every call arrives on the
// frame thread, the contact ones (bat hits, pot touches, sounds) from inside
// a physics step: they must not add or destroy bodies.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

class PotHost {
public:
    virtual ~PotHost() = default;

    // Plays sound number `id` of the game's sound table.
    virtual void playSound(int id) = 0;
    // True while double-score mode doubles the pot points.
    virtual bool isDoubleScore() const = 0;
    // A falling bubble struck `bat` (the node given to add_box): the bat
    // counts the hit and its points go to the score.
    virtual void onBatHit(eng::Node* bat) = 0;
    // Sparks where a falling bubble touched a pot rim or separator, tinted by
    // the bubble's colour kind (0..4; other kinds keep the effect's colour).
    virtual void Ball_touch_pot(eng::Vec2 position, int colour) = 0;
    // The splash and light of pot `pot` (0..4); `position` is the pot's
    // centre at the bottom of the screen. Its sound is played by the physics.
    virtual void show_waterFlower(eng::Vec2 position, int pot) = 0;
    // The pot label and the points added to the level score.
    virtual void show_water_score(int pot, int points) = 0;
    // A fallen bubble is done: `stuck` when it ended on a rim instead of in
    // a pot (its figure goes too); either way it leaves the scene at once.
    virtual void retireFallen(eng::Node* bubble, bool stuck) = 0;
};
