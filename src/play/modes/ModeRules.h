// The rules that differ by level mode: what the mode sets up at level start,
// how it counts its goal, whether it judges the goal every frame, its part
// of a shot's landing and of the steps after it, and how the blocks of boss
// and animal cells answer a shot. Each mode has its own implementation (a
// number no mode has plays PendingMode). The play screen owns the one its
// level needs.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "src/play/modes/ModeHost.h"

class Bubble;

class ModeRules {
public:
    // The rules of `mode` (a LevelMode number).
    static std::unique_ptr<ModeRules> forMode(int mode, ModeHost& host);

    virtual ~ModeRules() = default;

    // Level start, once the board and the HUD are built.
    virtual void setUp() = 0;
    // The goal units achieved now (0..goal count).
    virtual int countGoal() const = 0;
    // Every frame of open play.
    virtual void checkGoalEachFrame() {}
    // A shot moving along `velocity` came to rest at `shotPos` (screen)
    // against the bubble at `hitPos` (board) and has its cell.
    virtual void shotLanded(eng::Vec2 /*velocity*/, eng::Vec2 /*shotPos*/, eng::Vec2 /*hitPos*/) {}
    // The first of the steps after a shot has settled.
    virtual void shotSettling() {}
    // The last step after a shot has settled.
    virtual void afterShot() { checkGoal(); }
    // The goal is complete; by default what is left of the board drops.
    virtual void goalCompleted() { host_.dropRestOfBoard(); }
    // The board node has turned: figures riding it turn back upright.
    virtual void keepUpright() {}

    // Recounts the goal, shows it, and reaches it when the count is met.
    void checkGoal();

    // ---- the blocks of boss and animal cells; by default they do nothing ----
    // Play opens: what waits for the first shot starts.
    virtual void playOpens() {}
    // Touch stays off as play opens (it comes back when the mode is ready).
    virtual bool holdsTouch() const { return false; }
    // A shot touched the block cell `cell`.
    virtual void blockTouched(Bubble&) {}
    // The block cell `cell` left the board loose (cut off, blown or burnt off).
    virtual void blockLoose(Bubble&) {}
    // Before the last removal pass of a shot's end.
    virtual void beforeLastRemoval() {}
    // The shot that ended counted as a miss.
    virtual void shotMissed() {}

protected:
    explicit ModeRules(ModeHost& host) : host_(host) {}
    ModeHost& host() const { return host_; }

private:
    ModeHost& host_;
};
