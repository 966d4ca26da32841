#include "engine/res/Animation.h"

#include <cmath>
#include <utility>

namespace eng {

RefPtr<Animation> Animation::create(const std::vector<RefPtr<SpriteFrame>>& frames, float delayPerUnit,
                                    unsigned loops) {
    RefPtr<Animation> animation(new Animation());
    for (const auto& frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (frame) frames_.push_back(std::move(frame));
}

void Animation::setDelayPerUnit(float seconds) {
    // Infinity is refused too: a frame that never ends would stall the action.
    delayPerUnit_ = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

}  // namespace eng
