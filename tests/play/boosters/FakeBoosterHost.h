// A play screen in miniature for the start boosters: a board and a launcher
// queue the test fills, and a record of every step the boosters ask for.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "src/play/board/Bubble.h"
#include "src/play/items/BoosterHost.h"

// Stands in for the play screen behind the booster interface, so that boosters can run without a
// real level. Tests fill the board and set the public flags; the boosters read these through the
// overrides, and their requests end up in `sounds`, `steps`, `darkening` and `input`. Popping,
// dropping and restoring a slot do nothing here: of the boosters' calls, boosterErase alone takes
// a bubble off the board.
class FakeBoosterHost : public BoosterHost {
public:
    FakeBoosterHost() : screen(eng::Node::create()), boardNode(eng::Node::create()) {}

    void playSound(int id) override { sounds.push_back(id); }
    eng::Node& boosterScreen() override { return *screen; }
    eng::Node& boosterBoardNode() override { return *boardNode; }
    eng::Node* boosterSwapButton() override { return nullptr; }
    eng::Vec2 boosterTurned(eng::Vec2 v) const override { return v; }
    bool boosterWheel() const override { return wheel; }
    // Counts up and down, so a darkening that was lifted again leaves 0 and a forgotten one leaves
    // 1.
    void boosterDarken(bool on) override { darkening += on ? 1 : -1; }
    std::vector<eng::RefPtr<Bubble>>& boosterQueue() override { return queue; }
    bool shotItemInFront() const override { return itemInFront; }
    void boosterRestoreSlot(size_t) override {}
    void boosterAddShots(int n) override { steps.push_back("add " + std::to_string(n)); }
    void boosterSwap() override { steps.push_back("swap"); }
    const BubbleMap& boosterBoard() const override { return board; }
    bool flyingWithBat(const Bubble&) const override { return false; }
    void boosterPopAround(Bubble&) override {}
    void boosterErase(eng::Vec2 cell) override { board.erase(CellKey::of(cell)); }
    void boosterRemoveAndDrop() override {}
    void boosterRemove() override {}
    void boosterScroll() override { steps.push_back("scroll"); }
    void boosterGather() override { steps.push_back("gather"); }
    void boosterOpenPlay() override { steps.push_back("open"); }
    void boosterInput(bool on) override {
        input = on;
        steps.push_back(on ? "input on" : "input off");
    }
    bool boosterGoalOpen() const override { return goalOpen; }

    // Fills rows first..last, every column, with `kind`.
    void rows(int first, int last, int kind) {
        // A cell that is already filled keeps its bubble, because emplace does not replace. Clear
        // the board first to change its kinds.
        for (int row = first; row <= last; ++row)
            for (int col = 0; col < 11; ++col)
                board.emplace({col, row}, Bubble::create(BallObj(kind, 0, col, row, 0)));
    }
    // Takes every row below `row` off the board.
    void clearBelow(int row) {
        // Continues from the iterator that erase returns, as the erased one is no longer valid.
        // clearBelow(14) on rows 0 to 30 keeps 0 to 14, and the ceiling in row -1 stays.
        for (auto it = board.begin(); it != board.end();)
            it = it->first.row > row ? board.erase(it) : std::next(it);
    }

    eng::RefPtr<eng::Node> screen;
    eng::RefPtr<eng::Node> boardNode;
    BubbleMap board;
    std::vector<eng::RefPtr<Bubble>> queue;
    std::vector<int> sounds;
    std::vector<std::string> steps;
    int darkening = 0;
    bool wheel = false;
    bool itemInFront = false;
    bool goalOpen = true;
    // Off from the start, so it turns true when a booster asks for input, not before.
    bool input = false;
};
