/*
 * Takes the planner's best shot for the current bubble and, when a swap is allowed, weighs it
 * against the best for the next one. Both searches share one tie-break generator.
 */
#include "src/sim/player/ExpertChooser.h"

#include "src/play/scene/GameScene.h"

namespace sim {

ShotChoice ExpertChooser::choose(const GameScene& play, bool canSwap) {
    const auto& queue = play.launcher().queue;
    const ShotPlanner planner(play);
    ShotChoice choice;
    choice.shot = planner.best(queue[0]->kind, tieBreak_);
    if (!canSwap) return choice;
    std::optional<ShotPlan> next = planner.best(queue[1]->kind, tieBreak_);
    const float now = choice.shot ? choice.shot->score : -1e9f;
    // The margin is strict: against 40 now, 65 stays and 66 swaps.
    if (next && next->score > now + kSwapMargin) {
        choice.swap = true;
        choice.shot = next;
    }
    return choice;
}

}  // namespace sim
