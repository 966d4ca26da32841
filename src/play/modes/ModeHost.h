// What the mode rules ask of the play screen: the level's goal, the board's
// rows, the HUD's goal counter and the completion of the goal; and for the
// modes whose goal sits in blocks of the board (bosses, caged animals) the
// board itself, its node, the shot, sounds and the steps of a shot that
// take cells away. The play screen implements it; tests use a fake.
#pragma once

#include "engine/core/Geometry.h"
#include "src/play/board/BubbleMap.h"

class Bubble;
class WheelHost;
namespace eng {
class Node;
}

class ModeHost {
public:
    virtual ~ModeHost() = default;

    // The goal count of the level record.
    virtual int goalCount() const = 0;
    // The goal progress the HUD shows now.
    virtual int goalProgress() const = 0;
    // How many board cells of row `row` hold a bubble.
    virtual int bubblesInRow(int row) const = 0;
    // The HUD shows `progress` of the goal count.
    virtual void showGoalProgress(int progress) = 0;
    // The goal is met: the completion show runs, once, while play is open.
    virtual void reachGoal() = 0;
    // Every bubble still on the board drops.
    virtual void dropRestOfBoard() = 0;
    // The roof stars mark the top row, one per column.
    virtual void placeRoofStars() = 0;

    // ---- the board's blocks (bosses, animals) ----
    virtual const BubbleMap& boardCells() const = 0;
    // The node the board's bubbles sit on (board coordinates).
    virtual eng::Node* boardLayer() const = 0;
    // The play screen itself, for what flies over the HUD.
    virtual eng::Node* screenLayer() = 0;
    // The visible width in design pixels.
    virtual float visibleWidth() const = 0;
    // The number of colours the level draws from.
    virtual int colourCount() const = 0;
    // The kind of the current shot (launcher element 0), -1 without one.
    virtual int currentShotKind() const = 0;
    virtual bool isPlayOpen() const = 0;
    virtual void setTouchOn(bool on) = 0;
    virtual void playSound(int id) = 0;
    // The cell no longer holds the board up.
    virtual void forgetAnchor(const Bubble& cell) = 0;
    // The cell leaves the board in this shot's removal pass.
    virtual void eraseWithShot(const Bubble& cell) = 0;
    // The cell's neighbours drop, as a struck boss's do.
    virtual void dropAround(Bubble& cell) = 0;
    // The cell goes where a cut-loose bubble of its kind goes.
    virtual void dropCell(Bubble& cell) = 0;
    // The cell falls into the pots like any loose bubble.
    virtual void fallIntoPots(Bubble& cell) = 0;
    // The board scrolls to its new lowest row.
    virtual void scrollBoard() = 0;
    // A goal token flies from `screenPos` to the goal icon (and recounts).
    virtual void sendGoalToken(eng::Vec2 screenPos) = 0;
    // The goal icon's light.
    virtual void lightGoalIcon() = 0;
    // Where the goal icon sits on the screen.
    virtual eng::Vec2 goalIconPlace() const = 0;
    // The magic bomb's burst at `boardPos` on the board, twice its size.
    virtual void magicBombBurst(eng::Vec2 boardPos) = 0;
    // What the wheel asks beyond the goal.
    virtual WheelHost& wheelHost() = 0;
};
