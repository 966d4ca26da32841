/*
 * Looks through a fixed list of close buttons and returns the first one visible under the root.
 */
#include "src/sim/player/RewardPopUps.h"

#include "src/sim/NodeFinder.h"

namespace sim {

namespace {

constexpr const char* kCloseButtons[] = {"onlineLayer/Button_close", "AndroidLockLevel/Button_lock_close",
                                         "LoginReward/Button_reward_close",
                                         "LevelReward/Button_Level_Reward_Close"};

}  // namespace

// When several are visible, their order in the list decides which is returned.
eng::Node* rewardDialogClose(eng::Node* root) {
    for (const char* name : kCloseButtons)
        if (eng::Node* close = findVisibleNode(root, name)) return close;
    return nullptr;
}

}  // namespace sim
