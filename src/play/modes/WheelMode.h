// The wheel mode: the board is a wheel about an invisible hub with an elf
// sitting on it. Every landing turns the wheel, the harder the farther from
// the hub the shot struck, while the wall check sweeps out what the turn
// carries past the borders; figures riding the wheel are kept upright. The
// goal is met once only the hub is left: the elf flies to the goal icon.
// Its goal is judged every frame instead of after each shot, and an empty
// wheel leaves nothing to drop.
#pragma once

#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "src/play/modes/ModeRules.h"
#include "src/play/modes/WheelHost.h"

class Bubble;

class WheelMode : public ModeRules {
public:
    static constexpr int kTurnSound = 42;
    static constexpr int kFreedSound = 65;
    static constexpr float kTurnPerPixel = 0.1f;  // degrees per pixel between the struck bubble and the hub
    static constexpr float kTurnSpeed = 30.f;     // degrees per second
    static constexpr float kElfScale = 1.1f;
    static constexpr int kElfZ = 5;         // on the board node
    static constexpr int kFlyingElfZ = 11;  // on the top HUD
    static constexpr float kFlightSeconds = 1.f;
    // The play area's top and floor lines, in screen heights.
    static constexpr float kTopLine = 0.90625f;
    static constexpr float kFloorLine = 0.375f;

    enum class Elf { OnHub, Flying, Freed };

    WheelMode(ModeHost& host, WheelHost& wheel) : ModeRules(host), wheel_(wheel) {}

    // The turn in degrees (positive: clockwise on screen) of a shot moving
    // along `velocity` that met the bubble at board position `hit` while at
    // `shot`, with the hub at `hub` (both on screen): a tenth of a degree per
    // pixel between the bubble and the hub beyond one cell width `cell`,
    // counter-clockwise when the shot passes right of the hub.
    static float turnFor(eng::Vec2 velocity, eng::Vec2 shot, eng::Vec2 hub, eng::Vec2 hit, float cell);
    // The rotation that shows a child of the board node upright when the
    // board is turned by `boardRotation` degrees.
    static float uprightAngle(float boardRotation);
    // A bubble whose centre is at `screen` has been carried beyond the play
    // area of a screen `width` by `height` with cells `cell` wide: its rim
    // meets a side, the top line or the floor line.
    static bool beyondBorders(eng::Vec2 screen, float width, float height, float cell);
    // A bubble's bat figure, or else its gear animation, takes `angle`.
    static void Always_vertical(Bubble& bubble, float angle);

    void setUp() override;
    int countGoal() const override;
    void checkGoalEachFrame() override;
    void afterShot() override {}
    void goalCompleted() override;
    void shotLanded(eng::Vec2 velocity, eng::Vec2 shotPos, eng::Vec2 hitPos) override;
    void shotSettling() override;
    void keepUpright() override;

    Elf elf() const { return elfState_; }
    // The elf's figure on the hub; null when its file is missing.
    eng::Armature* elfFigure() const { return elf_.get(); }

private:
    void init_ghost();
    void ghost_rotary(float turn);
    void keep_ghost_on(float angle);
    void show_ghostFly();
    void elfArrived();
    void animationEvent_ghost_hitend(eng::Armature*, eng::MovementEventType type,
                                     const std::string& movement);

    WheelHost& wheel_;
    eng::RefPtr<eng::Armature> elf_;
    Elf elfState_ = Elf::OnHub;
};
