#include "src/sim/MapSnapshot.h"

#include "engine/scene/Director.h"
#include "src/meta/SelectLevel.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/RewardsSnapshot.h"
#include "src/sim/SchoolSnapshot.h"

namespace sim {

namespace {

// {"lives": N, "full": bool, "countdown": "mm:ss", "scroll": y}; absent off
// the map. The scroll is the world picture's offset (0 at the bottom, more
// negative further up).
rapidjson::Value mapSection(SnapshotRegistry::Allocator& alloc) {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    auto* map = scene ? dynamic_cast<SelectLevel*>(scene->getChildByName("SelectLevel")) : nullptr;
    if (!map) return rapidjson::Value();
    rapidjson::Value section(rapidjson::kObjectType);
    section.AddMember("lives", map->getCurrLife(), alloc);
    section.AddMember("full", map->isLifeFull(), alloc);
    section.AddMember("countdown", rapidjson::Value(map->getLifeCountdown().c_str(), alloc), alloc);
    if (const eng::ui::ScrollView* scroll = map->getScrollView())
        section.AddMember("scroll", scroll->getInnerContainerPosition().y, alloc);
    addRewardKeys(*map, section, alloc);
    section.AddMember("school", schoolSnapshot(alloc), alloc);
    return section;
}

}  // namespace

void registerMapSnapshot(HarnessHooks& hooks) { hooks.snapshot.addSection("map", mapSection); }

}  // namespace sim
