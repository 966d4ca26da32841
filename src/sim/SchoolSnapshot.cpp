/*
 * Copies the state of MagicBrew into one JSON object, with the remaining time worked out for the
 * moment of the call.
 */
#include "src/sim/SchoolSnapshot.h"

#include "src/common/GameUtil.h"
#include "src/meta/school/MagicBrew.h"
#include "src/meta/school/PotionTable.h"

namespace sim {

rapidjson::Value schoolSnapshot(rapidjson::Document::AllocatorType& alloc) {
    using school::MagicBrew;
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("item", MagicBrew::brewItem(), alloc);
    out.AddMember("state", int(MagicBrew::state()), alloc);
    out.AddMember("seconds_left", int64_t(MagicBrew::remaining(GameUtil::getCurrentTime())), alloc);
    rapidjson::Value ingredients(rapidjson::kArrayType);
    rapidjson::Value potions(rapidjson::kArrayType);
    // One pass fills both arrays, so an index means the same potion in each.
    for (int i = 0; i < school::kPotions; ++i) {
        ingredients.PushBack(MagicBrew::ingredients(i), alloc);
        potions.PushBack(MagicBrew::held(i), alloc);
    }
    // AddMember moves the arrays and leaves them null, so they must be full by now.
    out.AddMember("ingredients", ingredients, alloc);
    out.AddMember("potions", potions, alloc);
    return out;
}

}  // namespace sim
