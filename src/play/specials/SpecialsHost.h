// What the special bubbles ask of the play screen: its board and nodes, the
// passes that take bubbles off the board, the sounds and the launcher's
// colours. The play screen implements it; tests may use a fake.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace eng {
class Node;
}
class Bubble;
class BubbleMap;

class SpecialsHost {
public:
    virtual ~SpecialsHost() = default;

    virtual BubbleMap& specialsBoard() = 0;
    // The node the board's bubbles sit on.
    virtual eng::Node* boardNode() = 0;
    // The play screen itself: full-screen effects and timers run on it.
    virtual eng::Node* playScreen() = 0;
    virtual eng::Size visibleSize() const = 0;
    virtual int lowestRow() const = 0;
    virtual bool wheelMode() const = 0;
    virtual void playSound(int id) = 0;

    // The cell leaves the board in this shot's removal pass.
    virtual void eraseLater(eng::Vec2 cell) = 0;
    // A bubble cut loose or blown up meets its kind's fate.
    virtual void detach(Bubble& b) = 0;
    // Straight into the queue of bubbles waiting to fall.
    virtual void queueFall(Bubble& b) = 0;
    // A bubble of the roof row in classic mode sends its goal token.
    virtual void goalToken(const Bubble& b) = 0;
    virtual void clearOneFloor(int row, bool magic) = 0;
    // The darkening layer's count, one up or one down.
    virtual void darken(bool on) = 0;
    virtual void setEffectsRunning() = 0;
    // The colours on the board now, in board order.
    virtual std::vector<int> presentColours() = 0;
    // The cell touches an anchor (the ceiling, a boss, the hub).
    virtual bool besideAnchor(eng::Vec2 cell) const = 0;
    // A good shot: a bat flies in where the shot stopped.
    virtual void batsReact() = 0;
    // The landing counts as a hit for the combo.
    virtual void countAsHit() = 0;
    // `n` shots fly into the launcher from `from` (screen).
    virtual void addShots(int n, eng::Vec2 from) = 0;
    // Where a board bubble is on the play screen.
    virtual eng::Vec2 onScreen(const Bubble& b) const = 0;
    // A new bubble has been placed in the board container: the drop walk's
    // reached list and the collision surface learn it.
    virtual void joinedBoard(const eng::RefPtr<Bubble>& b) = 0;
};
