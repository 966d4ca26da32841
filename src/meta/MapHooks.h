// What the level map asks of dialogs and rules that live elsewhere: the
// reward dialogs, the magic school and the level gates. Each registers its
// part; until one is registered the map opens nothing for it, and the gate
// rules report no gate anywhere.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class SelectLevel;

struct MapHooks {
    using Maker = std::function<eng::RefPtr<eng::Node>()>;
    using MapCall = std::function<void(SelectLevel&)>;

    // Rewards: the daily dialog for a daily day, the online and level
    // reward dialogs; the day check with its pop-ups when the map opens.
    std::function<eng::RefPtr<eng::Node>(int day)> loginReward;
    Maker onlineReward;
    Maker levelReward;
    MapCall dailyCheck;
    // The magic school (unlocked level above 34) and its locked notice.
    Maker magicSchool;
    Maker magicLock;

    // Gates: whether the gate on `level` is closed (false for levels
    // without a gate); the due check and markers when the map is built;
    // the due check on every map tick; the gate dialog shown by itself
    // once, 0.3 s after the map opened.
    std::function<bool(int level)> gateClosed;
    MapCall gatesBuilt;
    MapCall gatesTick;
    MapCall gatesOpened;

    // The process-wide hooks.
    static MapHooks& get();
};
