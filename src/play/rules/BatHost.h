// What the bumper bats ask of the play screen: where they fly, their
// bodies in the physics, and the sounds. The play screen implements it;
// tests may use a fake.
#pragma once

namespace eng {
class Node;
}
class GameBox2dNode;

class BatHost {
public:
    virtual ~BatHost() = default;

    // Plays sound number `id` of the game's sound table.
    virtual void playSound(int id) = 0;
    // The node the bats fly on (the play screen).
    virtual eng::Node* batScreen() = 0;
    // The physics that gives the bats their bodies; null when there is none.
    virtual GameBox2dNode* batPhysics() = 0;
};
