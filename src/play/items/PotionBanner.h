// The banner that names a potion as its presentation starts: the banner
// itself and, over it, the potion's own title (0 the red potion's extended
// preview, 2 the yellow potion's spark rain, 3 the blue potion's aim assist).
#pragma once

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}
class BoosterHost;

struct PotionTag {
    static constexpr int kExtendedPreview = 0;
    static constexpr int kSparkRain = 2;
    static constexpr int kAimAssist = 3;
};

// Plays the banner at the centre of the booster screen.
void showPotionBanner(BoosterHost& host, int tag, eng::Size visible);
