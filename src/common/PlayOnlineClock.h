// The online-reward countdown while a level is played: it runs down with
// the play screen's frames, is saved every 601st call, and when it has run
// out opens the day's next online reward by itself, once per reward, at a
// quiet moment (no dialog open, no shot in flight, the level still on).
// The dialog comes from the maker the meta game registers at start-up.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

class PlayOnlineClock {
public:
    static constexpr int kSaveCalls = 601;
    static constexpr int kDialogZ = 155;
    using Maker = std::function<eng::RefPtr<eng::Node>()>;

    static void setDialogMaker(Maker maker);
    // One call from the play screen's per-frame update; dt in seconds.
    static void tick(eng::Node& screen, float dt, bool quiet);
};
