#include "src/sim/player/ShotPlanner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "src/data/LevelMode.h"
#include "src/play/board/BubbleNum.h"
#include "src/play/scene/GameScene.h"
#include "src/sim/player/ShotOutcome.h"
#include "src/sim/player/ShotPredictor.h"

namespace sim {

namespace {

// Shallower aims cannot keep the finger 50 px above the launcher on screen.
constexpr float kFirstDegrees = 8.f;
constexpr float kLastDegrees = 172.f;
constexpr float kBand = 51.f;  // just beyond the 50 px band over the launcher
constexpr float kTouchLengths[] = {300.f, 240.f, 360.f, 180.f, 420.f};

// The weights of a shot's score: the goal first, then pops and drops, and a
// board left low and without lone bubbles.
constexpr float kGoalUnit = 1000.f;
constexpr float kPop = 10.f;
constexpr float kSameNeighbour = 4.f;
constexpr float kRoofSetup = 30.f;  // a pair or more touching row 0: the next match there moves the goal
constexpr float kLowestRow = 3.f;
constexpr float kLone = 6.f;
constexpr float kLonePerRow = 1.f;
constexpr float kBounce = 0.5f;
constexpr float kAddedShot = 40.f;  // a shot more is worth a few pops
constexpr float kSwallowed = 60.f;  // a shot fed to a black hole is a shot lost
constexpr float kLoosened = 30.f;   // a cell holding an animal up taken off

eng::Vec2 unitAt(float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.f;
    return {std::cos(a), std::sin(a)};
}

// The shot of each run of equal landings that lies in its middle.
void closeRun(std::vector<ShotPlan>& run, std::vector<ShotPlan>& out) {
    if (!run.empty()) out.push_back(run[run.size() / 2]);
    run.clear();
}

}  // namespace

ShotPlanner::ShotPlanner(const GameScene& play, float stepDegrees)
    : board_(BoardModel::of(play.board().map, play.board().grid)),
      mode_(play.board().record.mode),
      boss_(BossTarget::of(play)),
      animals_(AnimalTarget::of(play)),
      launcher_(play.launcherPoint()) {
    if (mode_ == LevelMode::Wheel && play.boardNode())
        wheel_ = {play.board().grid, play.boardNode()->getPosition(), play.boardNode()->getRotation(),
                  play.screenSize().width, play.screenSize().height};
    const ShotPredictor predictor(play);
    std::vector<ShotPlan> run;
    for (float deg = kFirstDegrees; deg <= kLastDegrees; deg += stepDegrees) {
        std::optional<eng::Vec2> touch = touchFor(play, unitAt(deg));
        if (!touch) {
            closeRun(run, landings_);
            continue;
        }
        // The game's own direction from that touch, rounding and all.
        const eng::Vec2 direction = (*touch - launcher_).normalized();
        const PredictedShot shot = predictor.follow(direction);
        const float turn = shot.cell && mode_ == LevelMode::Wheel
                               ? strikeTurn(wheel_, shot.velocity, shot.contact, shot.hit)
                               : 0.f;
        const bool sameRun =
            !run.empty() && shot.cell && run.back().cell == *shot.cell && run.back().bounces == shot.bounces;
        if (!sameRun) closeRun(run, landings_);
        if (shot.cell) run.push_back({*touch, direction, *shot.cell, shot.bounces, 0.f, turn});
    }
    closeRun(run, landings_);
    for (const ShotPlan& plan : landings_) {
        const std::pair<CellKey, float> landing{plan.cell, plan.turn};
        if (std::find(cells_.begin(), cells_.end(), landing) == cells_.end()) cells_.push_back(landing);
    }
}

std::optional<eng::Vec2> ShotPlanner::touchFor(const GameScene& play, eng::Vec2 direction) const {
    const eng::Size screen = play.screenSize();
    for (float length : kTouchLengths) {
        const eng::Vec2 p = launcher_ + direction * length;
        if (p.x < 1.f || p.x > screen.width - 1.f || p.y > screen.height - 1.f) continue;
        if (p.y < launcher_.y + kBand || !play.isAimTouch(p)) continue;
        return p;
    }
    return std::nullopt;
}

namespace {

bool onlyAnchorsLeft(const BoardModel& board) {
    for (int i = 0; i < board.size(); ++i)
        if (board.cell(i).occupied && board.cell(i).kind != BubbleNum::WheelHub) return false;
    return true;
}

}  // namespace

// A wheel is cleared by the pop, the drop and the turn that follows them.
bool ShotPlanner::clearsWheel(CellKey cell, int kind, float turn) const {
    BoardModel after;
    simulateShot(board_, cell, kind, &after);
    sweepTurn(after, wheel_, turn);
    return onlyAnchorsLeft(after);
}

float ShotPlanner::scoreOf(CellKey cell, int kind, float turn) const {
    BoardModel after;
    const ShotOutcome o = simulateShot(board_, cell, kind, &after);
    float goal = 0.f;
    float loosened = 0.f;
    if (mode_ == LevelMode::Classic) goal = float(o.roofCleared - (o.stays && cell.row == 0 ? 1 : 0));
    if (mode_ == LevelMode::Save) {
        loosened = float(animals_.loosened(board_, after));
        goal = float(animals_.freed(board_, std::move(after)));
    }
    if (mode_ == LevelMode::Hit) goal = float(boss_.defeats(board_, cell, kind));
    if (mode_ == LevelMode::Wheel) goal = clearsWheel(cell, kind, turn) ? 1.f : 0.f;
    float score = kGoalUnit * goal + kLoosened * loosened + kPop * float(o.popped) + float(o.droppedValue) -
                  kLowestRow * float(o.lowestRow) + kAddedShot * float(o.addedShots) -
                  (o.swallowed ? kSwallowed : 0.f);
    if (o.stays) {
        score += kSameNeighbour * float(o.sameAround);
        if (mode_ == LevelMode::Classic && o.sameAround > 0) score += kRoofSetup * float(o.roofInGroup);
        if (o.sameAround == 0) score -= kLone + kLonePerRow * float(cell.row);
    }
    return score;
}

std::vector<ShotPlan> ShotPlanner::scored(int kind) const {
    std::map<std::pair<CellKey, float>, float> byLanding;
    for (const auto& [cell, turn] : cells_) byLanding[{cell, turn}] = scoreOf(cell, kind, turn);
    std::vector<ShotPlan> plans = landings_;
    for (ShotPlan& plan : plans)
        plan.score = byLanding[{plan.cell, plan.turn}] - kBounce * float(plan.bounces);
    return plans;
}

std::optional<ShotPlan> ShotPlanner::best(int kind, std::minstd_rand& tieBreak) const {
    std::vector<ShotPlan> top;
    for (const ShotPlan& plan : scored(kind)) {
        if (!top.empty() && plan.score < top.front().score) continue;
        if (!top.empty() && plan.score > top.front().score) top.clear();
        top.push_back(plan);
    }
    if (top.empty()) return std::nullopt;
    return top[tieBreak() % top.size()];
}

}  // namespace sim
