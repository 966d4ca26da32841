// What the start boosters and potions ask of the play screen: where their
// pictures go, the launcher and the board they change, and the opening's
// steps they hand over to. The play screen implements it; tests use a fake.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "src/play/board/BubbleMap.h"

namespace eng {
class Node;
}
class Bubble;

class BoosterHost {
public:
    virtual ~BoosterHost() = default;

    // ---- the screen ----
    // Plays sound number `id` of the game's sound table.
    virtual void playSound(int id) = 0;
    // The play screen: banners, flights and lights go on it (screen pixels).
    virtual eng::Node& boosterScreen() = 0;
    // The board node: meteors fall on it (board coordinates).
    virtual eng::Node& boosterBoardNode() = 0;
    // The launcher's swap button; null when the launcher has none.
    virtual eng::Node* boosterSwapButton() = 0;
    // `v` turned as the board is turned (the wheel's turn; none elsewhere).
    virtual eng::Vec2 boosterTurned(eng::Vec2 v) const = 0;
    virtual bool boosterWheel() const = 0;
    // One more (true) or one less (false) effect darkens the board.
    virtual void boosterDarken(bool on) = 0;

    // ---- the launcher ----
    virtual std::vector<eng::RefPtr<Bubble>>& boosterQueue() = 0;
    // A shot item introduced by the level holds the front of the queue.
    virtual bool shotItemInFront() const = 0;
    // Queue element `index` changed its kind: it takes its slot's place and size again.
    virtual void boosterRestoreSlot(size_t index) = 0;
    // Sends `n` shots flying from the screen centre into the launcher.
    virtual void boosterAddShots(int n) = 0;
    // The swap as the button does it, with its sound.
    virtual void boosterSwap() = 0;

    // ---- the board ----
    virtual const BubbleMap& boosterBoard() const = 0;
    // The bubble is on its way to a new cell with a carrier bat.
    virtual bool flyingWithBat(const Bubble& b) const = 0;
    // Pops the six cells around b.
    virtual void boosterPopAround(Bubble& b) = 0;
    // The cell leaves the board with the next removal pass.
    virtual void boosterErase(eng::Vec2 cell) = 0;
    // The removal pass over the listed cells, then the drop of what hangs from nothing.
    virtual void boosterRemoveAndDrop() = 0;
    // The removal pass alone.
    virtual void boosterRemove() = 0;

    // ---- the opening and play ----
    virtual void boosterScroll() = 0;
    // The launcher's gathering; the opening goes on from its end.
    virtual void boosterGather() = 0;
    // The presentations are over: play opens.
    virtual void boosterOpenPlay() = 0;
    // Aiming on or off; on only while the level is still being played.
    virtual void boosterInput(bool on) = 0;
    virtual bool boosterGoalOpen() const = 0;
};
