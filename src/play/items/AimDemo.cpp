// The blue potion's explanation beside its aim demonstration: its banner at
// once, and the burst on the swap button as the demonstration starts aiming.
#include "src/play/items/PotionBanner.h"
#include "src/play/items/StartBoosters.h"

namespace {

constexpr float kBannerSeconds = 3.f;

}  // namespace

void StartBoosters::showAimExplanation() {
    showPotionBanner(host_, PotionTag::kAimAssist, size_);
    after(kBannerSeconds, [this] { burstOnSwapButton(); });
}
