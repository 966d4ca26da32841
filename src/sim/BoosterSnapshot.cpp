/*
 * Copies the progress of the start boosters into the play section, provided the level began with
 * at least one of them. The test looks at the start state and not at the progress, so a booster
 * that has not acted yet is reported too.
 */
#include "src/sim/BoosterSnapshot.h"

#include <algorithm>

#include "src/play/items/StartBoosters.h"
#include "src/play/scene/GameScene.h"

namespace sim {

namespace {

// One true flag is enough, whether it is a single field or an entry of the boosts list; an empty
// list counts as none.
bool startedWithAny(const StartState& start) {
    return start.extendedPreview || start.sparkRain || start.aimAssist ||
           std::any_of(start.boosts.begin(), start.boosts.end(), [](bool b) { return b; });
}

}  // namespace

void addBoosterKeys(const GameScene& scene, rapidjson::Value& play,
                    rapidjson::Document::AllocatorType& alloc) {
    if (!startedWithAny(scene.startState())) return;
    const StartBoosters& boosters = scene.startBoosters();
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("spark_targets", rapidjson::SizeType(boosters.sparkTargetCount()), alloc);
    out.AddMember("spark_struck", rapidjson::SizeType(boosters.sparkStruck()), alloc);
    out.AddMember("spark_raining", boosters.sparkRaining(), alloc);
    out.AddMember("butterfly_row", boosters.butterflyRow(), alloc);
    out.AddMember("butterfly_flights", boosters.butterflyFlights(), alloc);
    out.AddMember("butterfly_flying", boosters.butterflyFlying(), alloc);
    rapidjson::Value changes(rapidjson::kArrayType);
    // With no changes the array stays empty, but its key is still written.
    for (const StartBoosters::Change& c : boosters.butterflyChanges()) {
        rapidjson::Value change(rapidjson::kObjectType);
        change.AddMember("col", c.cell.col, alloc);
        change.AddMember("row", c.cell.row, alloc);
        change.AddMember("kind", c.kind, alloc);
        changes.PushBack(change, alloc);
    }
    out.AddMember("butterfly_changes", changes, alloc);
    // This moves the object into `play` and leaves `out` null, so it has to come after the last
    // member is added.
    play.AddMember("boosters", out, alloc);
}

}  // namespace sim
