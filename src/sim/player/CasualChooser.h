// The casual player: a person's eye and hand. It looks at the board a whole
// degree at a time rather than a quarter; of the targets it sees it takes
// one of the few best-looking, those it cannot tell from the best, and it
// trusts a wall less; it checks the next bubble for a swap on some shots
// only; and its finger misses the direction it chose by a normal error,
// wider for a shot off a wall. Its randomness comes from a generator of its
// own seeded from the run's seed; it never draws from the game's.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "src/sim/player/ShotChooser.h"

namespace sim {

class CasualChooser : public ShotChooser {
public:
    static constexpr float kLookDegrees = 1.f;      // the directions it looks at
    static constexpr float kAimError = 1.5f;        // the aim's standard deviation, in degrees
    static constexpr float kAimErrorPerWall = 1.f;  // added for each wall the shot meets
    static constexpr float kWallDoubt = 20.f;       // a banked target must look this much better per wall
    static constexpr size_t kTargets = 3;           // the targets it weighs at most
    static constexpr float kLookAlike = 10.f;       // targets this close to the best look as good
    static constexpr double kSwapCheck = 0.5;       // the share of shots on which it thinks of swapping
    static constexpr float kSwapMargin = 25.f;      // and then swaps when the next looks this much better

    explicit CasualChooser(int64_t seed);

    ShotChoice choose(const GameScene& play, bool canSwap) override;

    // The targets it sees for a bubble of `kind`, best-looking first: one
    // cell each, by its best-looking way there, scored as they look.
    static std::vector<ShotPlan> targets(const ShotPlanner& planner, int kind);

private:
    const ShotPlan& pick(const std::vector<ShotPlan>& seen);
    ShotPlan aimed(const GameScene& play, const ShotPlanner& planner, ShotPlan plan);
    double uniform();
    double normal();

    std::mt19937 random_;
};

}  // namespace sim
