// What the mode rules ask of the play screen: the level's goal, the board's
// rows, the HUD's goal counter and the completion of the goal. The play
// screen implements it; tests use a fake.
#pragma once

class WheelHost;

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
    // What the wheel asks beyond the goal.
    virtual WheelHost& wheelHost() = 0;
};
