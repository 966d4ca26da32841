// What the wheel asks of the play screen beyond the goal: the board node it
// turns, the wall check it arms around each turn, the bubbles riding on it,
// the top HUD its elf flies to, and the sounds. The play screen implements
// it; tests use a fake.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}
class Bubble;

class WheelHost {
public:
    virtual ~WheelHost() = default;

    // The board node: the wheel turns it and the elf sits on its origin.
    virtual eng::Node* wheelNode() = 0;
    // The width of one cell, in pixels.
    virtual float wheelCell() const = 0;
    virtual void wheelSound(int id) = 0;
    // From now until the next disarm the wall check runs every frame.
    virtual void armWallCheck() = 0;
    // The wall check stops; what hung only from swept-out bubbles falls.
    virtual void disarmWallCheck() = 0;
    // Every bubble on the wheel and every carrier flying to a cell of it.
    virtual void forEachWheelBubble(const std::function<void(Bubble&)>& visit) = 0;
    // How many cells the board holds, the hub included.
    virtual int boardEntries() const = 0;
    // The goal has not been reached yet.
    virtual bool goalOpen() const = 0;
    // Bubbles are on their way to the launcher.
    virtual bool addingShots() const = 0;
    // The top HUD the freed elf flies on, and the goal icon's centre in it.
    virtual eng::Node* goalHud() = 0;
    virtual eng::Vec2 goalIconInHud() const = 0;
    // The goal icon lights up.
    virtual void goalLight() = 0;
};
