/*
 * Registers a condition that reads its argument as a number and compares it with the running
 * level's progress.
 */
#include "src/sim/GoalCondition.h"

#include <charconv>

#include "src/play/scene/GameScene.h"

namespace sim {

void registerGoalCondition(ConditionRegistry& conditions) {
    conditions.add("goal_progress", [](const std::string& argument) {
        int wanted = 0;
        const char* end = argument.data() + argument.size();
        auto [stop, ec] = std::from_chars(argument.data(), end, wanted);
        // Anything but a whole number never holds.
        if (ec != std::errc() || stop != end) return false;
        // Looked up on each test, so the condition is simply false until a play screen is running.
        const GameScene* play = GameScene::running();
        return play && play->scoreState().progress >= wanted;
    });
}

}  // namespace sim
