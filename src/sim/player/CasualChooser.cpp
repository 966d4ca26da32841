/*
 * Picks a shot with limited sight and an unsteady hand. The planner's scored directions are
 * reduced to a few look-alike targets, possibly for the next bubble instead, then one is drawn at
 * random and its direction disturbed. All draws come from one generator, so their number and order
 * matter: an added draw changes every later choice for the same seed.
 */
#include "src/sim/player/CasualChooser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "src/play/scene/GameScene.h"

namespace sim {

namespace {

std::seed_seq seedOf(int64_t seed) {
    const auto bits = uint64_t(seed);
    // A seed sequence keeps 32 bits of each value, so the seed goes in as two halves; otherwise
    // seeds differing only in the upper half would play alike.
    return {uint32_t(bits), uint32_t(bits >> 32)};
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

}  // namespace

CasualChooser::CasualChooser(int64_t seed) {
    std::seed_seq seq = seedOf(seed);
    random_.seed(seq);
}

std::vector<ShotPlan> CasualChooser::targets(const ShotPlanner& planner, int kind) {
    std::vector<ShotPlan> seen;
    std::map<CellKey, size_t> byCell;
    for (ShotPlan plan : planner.scored(kind)) {
        // The wall penalty comes before the per-cell comparison, so a direct way at 50 beats a
        // one-wall way at 65, which looks like 45.
        plan.score -= kWallDoubt * float(plan.bounces);
        auto [it, fresh] = byCell.emplace(plan.cell, seen.size());
        if (fresh)
            seen.push_back(plan);
        else if (plan.score > seen[it->second].score)
            seen[it->second] = plan;
    }
    std::stable_sort(seen.begin(), seen.end(),
                     [](const ShotPlan& a, const ShotPlan& b) { return a.score > b.score; });
    if (seen.size() > kTargets) seen.resize(kTargets);
    if (!seen.empty()) {
        // The list is sorted, so the front is the best. With 50, 45 and 38 the floor is 40 and the
        // last one goes.
        const float floor = seen.front().score - kLookAlike;
        std::erase_if(seen, [floor](const ShotPlan& p) { return p.score < floor; });
    }
    return seen;
}

ShotChoice CasualChooser::choose(const GameScene& play, bool canSwap) {
    const auto& queue = play.launcher().queue;
    const ShotPlanner planner(play, kLookDegrees);
    std::vector<ShotPlan> seen = targets(planner, queue[0]->kind);
    ShotChoice choice;
    // The draw is made only when a swap is possible, as canSwap is tested first.
    if (canSwap && uniform() < kSwapCheck) {
        std::vector<ShotPlan> next = targets(planner, queue[1]->kind);
        // With nothing in sight for the current bubble, any target for the next one wins.
        const float now = seen.empty() ? -1e9f : seen.front().score;
        if (!next.empty() && next.front().score > now + kSwapMargin) {
            choice.swap = true;
            seen = std::move(next);
        }
    }
    if (!seen.empty()) choice.shot = aimed(play, planner, pick(seen));
    return choice;
}

const ShotPlan& CasualChooser::pick(const std::vector<ShotPlan>& seen) {
    if (seen.size() == 1) return seen.front();
    // Needs a non-empty list. A draw of 0.7 over three targets gives 2.1, so index 2; the min
    // keeps the index inside the list.
    return seen[std::min(seen.size() - 1, size_t(uniform() * double(seen.size())))];
}

// The finger goes down off the chosen direction; the game flies whatever
// direction the touch gives.
ShotPlan CasualChooser::aimed(const GameScene& play, const ShotPlanner& planner, ShotPlan plan) {
    // A direct shot spreads by 1.5 degrees, one off two walls by 3.5.
    const float spread = kAimError + kAimErrorPerWall * float(plan.bounces);
    const float angle = std::atan2(plan.direction.y, plan.direction.x) + radians(spread * float(normal()));
    // Without a touch for the disturbed angle the plan keeps its exact aim. The cell and score
    // stay those of the chosen target, even if the disturbed shot lands elsewhere.
    if (std::optional<eng::Vec2> touch = planner.touchFor(play, {std::cos(angle), std::sin(angle)})) {
        plan.touch = *touch;
        plan.direction = (*touch - play.launcherPoint()).normalized();
    }
    return plan;
}

// The half step keeps the result strictly between 0 and 1, so the logarithm in normal never sees
// 0.
double CasualChooser::uniform() { return (double(random_()) + 0.5) / 4294967296.0; }

// Box and Muller's way: two uniform draws make one standard normal one.
double CasualChooser::normal() {
    // The smallest draw, 0.5 / 2^32, limits the radius to about 6.8 standard deviations. Separate
    // statements fix the order of the two draws.
    const double radius = std::sqrt(-2.0 * std::log(uniform()));
    return radius * std::cos(2.0 * std::numbers::pi * uniform());
}

}  // namespace sim
