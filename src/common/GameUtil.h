// Small game-wide helpers: seeding the random generator, the rewarded-video
// payout, the wall-clock time and the position fix applied to loaded layouts.
#pragma once

#include <cstdint>
#include <optional>

namespace eng {
class Node;
}

class GameUtil {
public:
    // Seeds srand48 with seconds * 1 000 000 + microseconds of the time of
    // day, wrapped to 32 bits, or with the fixed seed when one is set.
    static void initRandSeed();
    // The harness's --seed: replaces the time in every reseed (nullopt: time again).
    static void setFixedSeed(std::optional<int64_t> seed);
    static std::optional<int64_t> fixedSeed();

    // Pays out the rewarded video of `type` (1 coins, 2 life, 3..5 a shot
    // item, 6 revive; anything else nothing).
    static void getVideoReward(int type);
    // Wall-clock seconds.
    static int64_t getCurrentTime();

    // Layout files store children relative to their parent's anchor point:
    // moves every child of a ui::Layout by the parent's anchor offset and
    // recurses into it. Nodes that are not layouts are left alone.
    static void adjustLayoutPostion(eng::Node* node);
    static void adjustLayoutPostion33(eng::Node* node) { adjustLayoutPostion(node); }
};

// The names the screens use for the same fix.
inline void adjustLayoutPostion(eng::Node* node) { GameUtil::adjustLayoutPostion(node); }
inline void adjustLayoutPostion1(eng::Node* node) { GameUtil::adjustLayoutPostion(node); }
