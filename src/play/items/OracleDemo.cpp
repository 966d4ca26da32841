// The red potion's demonstration: its banner, a burst on the swap button,
// then three swaps that turn the three launcher bubbles round before play
// opens.
#include "engine/action/Actions.h"
#include "src/play/items/PotionBanner.h"
#include "src/play/items/StartBoosters.h"

namespace {

constexpr float kBannerSeconds = 3.f;
constexpr float kAfterBurst = 0.5f;
constexpr int kSwaps = 3;
constexpr float kSwapApart = 0.3f;

}  // namespace

void StartBoosters::Start_Oracle() {
    host_.boosterDarken(true);
    showPotionBanner(host_, PotionTag::kExtendedPreview, size_);
    std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps{
        eng::DelayTime::create(kBannerSeconds), eng::CallFunc::create([this] { burstOnSwapButton(); }),
        eng::DelayTime::create(kAfterBurst)};
    for (int i = 0; i < kSwaps; ++i) {
        steps.push_back(eng::CallFunc::create([this] { host_.boosterSwap(); }));
        steps.push_back(eng::DelayTime::create(kSwapApart));
    }
    steps.push_back(eng::CallFunc::create([this] {
        host_.boosterOpenPlay();
        host_.boosterDarken(false);
    }));
    runAction(eng::Sequence::create(std::move(steps)));
}
