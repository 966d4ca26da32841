/*
 * Names the item to load before a level's last shot, or -1 when none is due.
 */
#include "src/sim/player/ItemUse.h"

#include "src/play/items/ItemStock.h"
#include "src/play/scene/GameScene.h"

namespace sim {

namespace {

constexpr int kPreference[] = {1, 2, 0};  // fire, magic, rainbow

}  // namespace

int ItemUse::itemToLoad(const GameScene& play, bool allowed) {
    // Exactly one shot must be left; zero does not qualify either.
    if (!allowed || play.scoreState().goalReached || play.launcher().shotCount != 1) return -1;
    for (int tag : kPreference)
        if (ItemStock::introduced(tag) && ItemStock::stock(tag) >= 1) return tag;
    return -1;
}

}  // namespace sim
