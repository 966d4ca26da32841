// The light on the launcher's shot counter as a bubble arrives there.
#pragma once

namespace eng {
class Node;
}

class AddBallLight {
public:
    static constexpr const char* kName = "BuChongQiu_HuiDaoFaSheJieMian_Effect";
    static constexpr const char* kFile =
        "BuChongQiu_HuiDaoFaSheJieMian_Effect/BuChongQiu_HuiDaoFaSheJieMian_Effect.ExportJson";

    // Plays the light once at the counter's centre, unscaled; nothing without a counter.
    static void show(eng::Node* counter);
};
