// A play screen for the mode rules alone: a goal, a board given by how many
// bubbles each row holds, the wheel's side of the screen, and a record of
// what the rules asked for.
#pragma once

#include <map>
#include <vector>

#include "play/modes/FakeWheelHost.h"
#include "src/play/board/BubbleMap.h"
#include "src/play/modes/ModeHost.h"

struct FakeModeHost : ModeHost {
    int goal = 11;
    int progress = 0;
    std::map<int, int> rows;  // row -> bubbles in it
    std::vector<int> shown;   // every progress the HUD was given
    int reached = 0;
    int drops = 0;
    int roofStars = 0;
    FakeWheelHost wheel;

    int goalCount() const override { return goal; }
    int goalProgress() const override { return progress; }
    int bubblesInRow(int row) const override {
        auto it = rows.find(row);
        return it == rows.end() ? 0 : it->second;
    }
    void showGoalProgress(int p) override {
        progress = p;
        shown.push_back(p);
    }
    void reachGoal() override { ++reached; }
    void dropRestOfBoard() override { ++drops; }
    void placeRoofStars() override { ++roofStars; }

    // The blocks' asks: an empty board, nothing to show.
    BubbleMap cells;
    const BubbleMap& boardCells() const override { return cells; }
    eng::Node* boardLayer() const override { return nullptr; }
    eng::Node* screenLayer() override { return nullptr; }
    float visibleWidth() const override { return 720.f; }
    int colourCount() const override { return 5; }
    int currentShotKind() const override { return -1; }
    bool isPlayOpen() const override { return true; }
    void setTouchOn(bool) override {}
    void playSound(int) override {}
    void forgetAnchor(const Bubble&) override {}
    void eraseWithShot(const Bubble&) override {}
    void dropAround(Bubble&) override {}
    void dropCell(Bubble&) override {}
    void fallIntoPots(Bubble&) override {}
    void scrollBoard() override {}
    void sendGoalToken(eng::Vec2) override {}
    void lightGoalIcon() override {}
    eng::Vec2 goalIconPlace() const override { return {}; }
    void magicBombBurst(eng::Vec2) override {}
    WheelHost& wheelHost() override { return wheel; }
};
