/*
 * Reads the reward and gate state out of the BubbleDataCenter singleton and turns it into three
 * JSON values, which addRewardKeys puts into the caller's section. The online part also looks at
 * the map, to learn whether its button shows. Each value is built with the caller's allocator, so
 * the section can take it over without a copy.
 */
#include "src/sim/RewardsSnapshot.h"

#include "engine/ui/Helper.h"
#include "src/data/BubbleDataCenter.h"
#include "src/meta/GateRules.h"
#include "src/meta/SelectLevel.h"

namespace sim {

namespace {

using Allocator = SnapshotRegistry::Allocator;

rapidjson::Value daily(Allocator& alloc) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("day", dc.getDailyDay(), alloc);
    out.AddMember("state", dc.GetRailyRewardState(), alloc);
    out.AddMember("flags", dc.getDailyReward(), alloc);
    return out;
}

rapidjson::Value online(const SelectLevel& map, Allocator& alloc) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    eng::Node* button =
        map.getLayoutRoot() ? eng::ui::Helper::seekNodeByName(map.getLayoutRoot(), "Button_Limit") : nullptr;
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("index", dc.GetRewardItem(), alloc);
    // Whole seconds, cut toward zero: 12.9 gives 12, and a spent or negative time gives 0.
    out.AddMember("seconds_left", dc.getItemTime() > 0.f ? int(dc.getItemTime()) : 0, alloc);
    out.AddMember("button_shown", button && button->isVisible(), alloc);
    return out;
}

// "due" is the time the gate of the moment opens by itself, or null.
rapidjson::Value gates(Allocator& alloc) {
    const BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    const int current = GateRules::gateOfTheMoment(dc.getLevelLock());
    const int64_t timer = dc.getLockTime();
    rapidjson::Value out(rapidjson::kArrayType);
    for (int gate = 1; gate <= GateRules::kGates; ++gate) {
        const bool open = dc.getLockFlag(uint8_t(gate));
        rapidjson::Value g(rapidjson::kObjectType);
        // Gates count from 1 while the level table counts from 0.
        g.AddMember("level", BubbleDataCenter::kGateLevels[gate - 1], alloc);
        g.AddMember("open", open, alloc);
        rapidjson::Value due;
        // Only the gate of the moment, while closed and with a non-zero timer, gets a time; for
        // the others due stays null, which is what a new rapidjson value holds.
        if (gate == current && !open && timer != 0) due.SetInt64(timer + GateRules::kPeriod);
        g.AddMember("due", due, alloc);
        out.PushBack(g, alloc);
    }
    return out;
}

}  // namespace

void addRewardKeys(const SelectLevel& map, rapidjson::Value& section, Allocator& alloc) {
    section.AddMember("daily", daily(alloc), alloc);
    section.AddMember("online", online(map, alloc), alloc);
    section.AddMember("gates", gates(alloc), alloc);
}

}  // namespace sim
