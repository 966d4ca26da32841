/*
 * Seeds the C library's generator, pays out video rewards through BubbleDataCenter and
 * notifications, and shifts the children of loaded layouts. The only state held here is the
 * optional fixed seed; initRandSeed reads it at each call, so it has to be set before seeding to
 * count.
 */
#include "src/common/GameUtil.h"

#include <cstdlib>

#include "engine/core/WallClock.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Layout.h"
#include "src/data/BubbleDataCenter.h"

namespace {
std::optional<int64_t>& seedSlot() {
    static std::optional<int64_t> seed;
    return seed;
}
}  // namespace

void GameUtil::setFixedSeed(std::optional<int64_t> seed) { seedSlot() = seed; }

std::optional<int64_t> GameUtil::fixedSeed() { return seedSlot(); }

void GameUtil::initRandSeed() {
    if (seedSlot()) {
        srand48(long(*seedSlot()));
        return;
    }
    eng::TimeOfDay now = eng::WallClock::timeOfDay();
    // The cast keeps the low 32 bits: 5000 seconds and 7 microseconds make 5000000007, which
    // becomes 705032711.
    auto seed = uint32_t(uint64_t(now.seconds) * 1000000u + uint64_t(now.microseconds));
    srand48(long(seed));
}

void GameUtil::getVideoReward(int type) {
    BubbleDataCenter& dc = *BubbleDataCenter::getInstance();
    eng::NotificationCenter& centre = eng::NotificationCenter::getInstance();
    // Life and revive are only announced, so a listener has to grant them. Items are added to the
    // count before their notification goes out, and coins are added without one.
    switch (type) {
        case 1:
            dc.setGold(dc.getGold() + 1000);
            break;
        case 2:
            centre.postNotification("videoreward_addlife");
            break;
        case 3:
            dc.setRainBowBallNum(dc.getRainBowBallNum() + 1);
            centre.postNotification("videoreward_item");
            break;
        case 4:
            dc.setFireBallNum(dc.getFireBallNum() + 1);
            centre.postNotification("videoreward_item");
            break;
        case 5:
            dc.setMagicBallNum(dc.getMagicBallNum() + 1);
            centre.postNotification("videoreward_item");
            break;
        case 6:
            centre.postNotification("videoreward_fuhuo");
            break;
        default:
            break;
    }
}

int64_t GameUtil::getCurrentTime() { return eng::WallClock::now(); }

void GameUtil::adjustLayoutPostion(eng::Node* node) {
    auto* layout = dynamic_cast<eng::ui::Layout*>(node);
    if (!layout) return;
    const eng::Vec2 anchor = layout->getAnchorPoint();
    const eng::Size size = layout->getContentSize();
    // An anchor of {0.5, 0.5} on a 200 by 100 layout gives {100, 50}, so a child at {-20, 10}
    // moves to {80, 60}.
    const eng::Vec2 offset{anchor.x * size.width, anchor.y * size.height};
    for (const eng::RefPtr<eng::Node>& child : layout->getChildren()) {
        eng::Vec2 p = child->getPosition();
        child->setPosition(p.x + offset.x, p.y + offset.y);
        // Each level uses its own layout's offset. The descent ends at a child that is no layout,
        // so layouts beneath such a child are not reached.
        adjustLayoutPostion(child.get());
    }
}
