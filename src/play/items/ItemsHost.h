// What the shot items ask of the play screen: the launcher's front, the
// item shop, the sounds, and the board rules a Fire or Magic ball sets off.
// The play screen implements it; tests may use a fake.
#pragma once

#include "engine/core/Geometry.h"

class Bubble;

class ItemsHost {
public:
    virtual ~ItemsHost() = default;

    // Plays sound number `id` of the game's sound table.
    virtual void playSound(int id) = 0;

    // ---- the launcher ----
    // The bar answers taps: input on, no shot in flight, no shots flying in.
    virtual bool itemsTappable() const = 0;
    // The level's shots are used up.
    virtual bool outOfShots() const = 0;
    // Kind of the current launcher bubble; -1 when the launcher is empty.
    virtual int currentKind() const = 0;
    // A new ball of `kind` goes in front of the launcher queue, the others
    // move back, and the shot counter gains one.
    virtual void pushItemBall(int kind) = 0;
    // The front ball leaves the queue, the others move forward, and the shot
    // counter loses the one the push gave.
    virtual void popItemBall() = 0;
    // The current launcher bubble turns into `kind` and its halo follows.
    virtual void changeCurrentKind(int kind) = 0;

    // The item shop for shop tag 1..3 (rainbow, fire, magic).
    virtual void openItemShop(int shopTag) = 0;
    // Analytics: an item was fired (its kind).
    virtual void reportItemUse(int kind) = 0;

    // ---- what a Fire ball burns (board bubbles) ----
    // A boss cell struck: the boss answers once per shot.
    virtual void strikeBoss(Bubble& part) = 0;
    // The bubble leaves the board as cut loose does (an animal is freed).
    virtual void cutLoose(Bubble& b) = 0;
    // A bomb or a lightning bubble goes off as its kind does.
    virtual void burnSpecial(Bubble& b) = 0;
    // `n` shots fly in from `from` (screen).
    virtual void addShots(int n, eng::Vec2 from) = 0;
    // Where a board bubble is on the screen.
    virtual eng::Vec2 screenPosOf(const Bubble& b) const = 0;
    // A row-0 bubble's goal token leaves from its roof star (classic mode only).
    virtual void sendGoalToken(const Bubble& b) = 0;
    // The cell leaves the board with this shot's erased cells.
    virtual void eraseCell(eng::Vec2 cell) = 0;

    // ---- what a Magic ball clears ----
    virtual void clearRowByMagic(int row) = 0;
};
