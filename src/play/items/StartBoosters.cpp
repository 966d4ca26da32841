/*
 * Creates the booster node and holds the steps its presentations share, along with the lava change
 * of the launcher queue. Timed steps run as actions on this node.
 */
#include "src/play/items/StartBoosters.h"

#include <utility>

#include "engine/action/Actions.h"
#include "src/play/board/Bubble.h"
#include "src/play/board/MagicBombEffect.h"
#include "src/play/items/LavaShots.h"

namespace {

constexpr float kSwapBurstScale = 1.2f;

}  // namespace

eng::RefPtr<StartBoosters> StartBoosters::create(BoosterHost& host, eng::Size visible) {
    return eng::RefPtr<StartBoosters>(new StartBoosters(host, visible));
}

void StartBoosters::after(float seconds, std::function<void()> then) {
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(then))));
}

void StartBoosters::burstOnSwapButton() {
    eng::Node* button = host_.boosterSwapButton();
    // Without a button the burst is skipped and the caller's sequence runs on.
    if (!button) return;
    const eng::Size size = button->getContentSize();
    MagicBomb_effect(*button, kSwapBurstScale, {size.width / 2.f, size.height / 2.f});
}

void StartBoosters::use_lave(bool lavaShots) {
    if (!lavaShots) return;
    std::vector<eng::RefPtr<Bubble>>& queue = host_.boosterQueue();
    // With 23 bubbles slots 0, 10 and 20 change; behind an item in front, slots 1, 11 and 21.
    for (size_t i : lavaShotIndices(queue.size(), host_.shotItemInFront())) {
        makeLavaShot(*queue[i]);
        host_.boosterRestoreSlot(i);
    }
}
