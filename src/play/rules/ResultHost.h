// What the end-of-level dialogs (CGameWin, CGameOver, GameRevive) ask of the
// screen that opened them. The play screen implements it; the dialogs keep a
// plain pointer, since they live as its children and never outlive it.
#pragma once

#include <array>

// The five colour counts the dialogs show, in their order:
// red, yellow, blue, green, violet.
using ColourCounts = std::array<int, 5>;

class ResultHost {
public:
    virtual ~ResultHost() = default;

    // The continue offer was taken (video or coins): three more bubbles and
    // shots fly to the launcher and play goes on.
    virtual void add_five_ball_and_lava() = 0;
    // The continue offer was refused: the lost path (closing cutscene, then
    // the game-over dialog with `counts`).
    virtual void cancle_revive(const ColourCounts& counts) = 0;
    // Leave the level for the level map (replaces the running scene).
    virtual void goToMap() = 0;
};
