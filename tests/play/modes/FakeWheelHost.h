// A play screen for the wheel alone: a board node to turn, a list of
// bubbles riding it, a HUD node to fly to, and a record of what the wheel
// asked for.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/play/board/Bubble.h"
#include "src/play/modes/WheelHost.h"

struct FakeWheelHost : WheelHost {
    eng::RefPtr<eng::Node> screen = eng::Node::create();
    eng::RefPtr<eng::Node> board = eng::Node::create();
    eng::RefPtr<eng::Node> hud = eng::Node::create();
    std::vector<eng::RefPtr<Bubble>> riding;
    float cellWidth = 720.f / 11.f;
    int entries = 10;
    bool open = true;
    bool adding = false;
    bool armed = false;
    int arms = 0;
    int disarms = 0;
    int lights = 0;
    std::vector<int> sounds;

    FakeWheelHost() {
        screen->addChild(board);
        screen->addChild(hud);
    }
    eng::Node* wheelNode() override { return board.get(); }
    float wheelCell() const override { return cellWidth; }
    void wheelSound(int id) override { sounds.push_back(id); }
    void armWallCheck() override {
        armed = true;
        ++arms;
    }
    void disarmWallCheck() override {
        armed = false;
        ++disarms;
    }
    void forEachWheelBubble(const std::function<void(Bubble&)>& visit) override {
        for (const eng::RefPtr<Bubble>& b : riding) visit(*b);
    }
    int boardEntries() const override { return entries; }
    bool goalOpen() const override { return open; }
    bool addingShots() const override { return adding; }
    eng::Node* goalHud() override { return hud.get(); }
    eng::Vec2 goalIconInHud() const override { return {100.f, 1200.f}; }
    void goalLight() override { ++lights; }
};
