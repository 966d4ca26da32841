/*
 * Finds the open guide by its node name under the play screen and reports it in two ways, as a
 * JSON value and as a script condition. Both go through openGuide(), so they agree on whether a
 * guide is open.
 */
#include "src/sim/GuideSnapshot.h"

#include <string>

#include "src/play/scene/GameScene.h"
#include "src/play/tutorial/NewbieGuideLayer.h"
#include "src/sim/HarnessHooks.h"

namespace sim {

NewbieGuideLayer* openGuide(const GameScene* play) {
    return play ? dynamic_cast<NewbieGuideLayer*>(play->getChildByName(NewbieGuideLayer::kName)) : nullptr;
}

rapidjson::Value guideSnapshot(const GameScene* play, rapidjson::Document::AllocatorType& alloc) {
    const NewbieGuideLayer* guide = openGuide(play);
    if (!guide) return rapidjson::Value();
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("type", guide->getLeadType(), alloc);
    // A default Value is null and stays so for a guide without a hole, whose radius is then 0.
    rapidjson::Value centre;
    float radius = 0.f;
    if (const std::optional<NewbieGuideLayer::Hole> hole = guide->hole()) {
        centre.SetArray();
        centre.PushBack(double(hole->centre.x), alloc);
        centre.PushBack(double(hole->centre.y), alloc);
        radius = hole->radius;
    }
    out.AddMember("hole", centre, alloc);
    out.AddMember("radius", double(radius), alloc);
    return out;
}

void registerGuideCondition(HarnessHooks& hooks) {
    hooks.conditions.add("guide", [](const std::string& type) {
        const NewbieGuideLayer* guide = openGuide(GameScene::running());
        // The types are compared as text: "guide:2" matches type 2 but "guide:02" does not.
        return guide && (type.empty() || type == std::to_string(guide->getLeadType()));
    });
}

}  // namespace sim
