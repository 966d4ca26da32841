// The player's look at the shots: every direction across the aim's range, a
// quarter degree apart (or further apart for a quicker look), flown once
// with the game's own rules; each landing cell then tried on a light copy of
// the board and scored. On the wheel a landing also knows the turn it gives,
// so a shot whose turn sweeps the last bubbles out counts as meeting the goal.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/core/Geometry.h"
#include "src/play/board/CellKey.h"
#include "src/sim/player/AnimalTarget.h"
#include "src/sim/player/BoardModel.h"
#include "src/sim/player/BossTarget.h"
#include "src/sim/player/WheelTurn.h"

class GameScene;

namespace sim {

struct ShotPlan {
    eng::Vec2 touch;      // where the finger goes down and comes up
    eng::Vec2 direction;  // the direction the game takes from that touch
    CellKey cell;         // where the shot will rest
    int bounces = 0;
    float score = 0.f;
    float turn = 0.f;  // the wheel's turn after it lands (degrees)
};

class ShotPlanner {
public:
    static constexpr float kStepDegrees = 0.25f;

    // Flies every direction `stepDegrees` apart once; the planner holds the
    // landings for the board as it stands.
    explicit ShotPlanner(const GameScene& play, float stepDegrees = kStepDegrees);

    // The best shot for a bubble of `kind`; ties are broken by `tieBreak`.
    std::optional<ShotPlan> best(int kind, std::minstd_rand& tieBreak) const;
    // Every landing scored for a bubble of `kind`, a wall met costing a little.
    std::vector<ShotPlan> scored(int kind) const;
    // One shot per run of neighbouring directions landing in the same cell.
    const std::vector<ShotPlan>& landings() const { return landings_; }
    // Where a finger touches to aim along `direction` (a unit vector), if it can.
    std::optional<eng::Vec2> touchFor(const GameScene& play, eng::Vec2 direction) const;

private:
    float scoreOf(CellKey cell, int kind, float turn) const;
    // The shot leaves nothing on the wheel but its hub once its turn is over.
    bool clearsWheel(CellKey cell, int kind, float turn) const;

    BoardModel board_;
    int mode_ = 0;
    BossTarget boss_;
    AnimalTarget animals_;
    eng::Vec2 launcher_;
    std::vector<ShotPlan> landings_;
    std::vector<std::pair<CellKey, float>> cells_;  // the landing cells with their turns, each once
    WheelView wheel_;
};

}  // namespace sim
