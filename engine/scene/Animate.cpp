/*
 * Plays an Animation on a sprite by turning the action's progress t into a frame index.
 * startWithTarget must run before update, since it finds the sprite and resets the shown index.
 * stop puts the original frame back if one was saved.
 */
#include "engine/scene/Animate.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/Sprite.h"

namespace eng {

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) {
    if (!animation) return nullptr;
    return RefPtr<Animate>(new Animate(std::move(animation)));
}

// The action spans all loops: an animation duration of 0.4 with 3 loops gives 1.2.
Animate::Animate(RefPtr<Animation> animation)
    : ActionInterval(animation->duration() * float(animation->loops())), animation_(std::move(animation)) {}

RefPtr<Action> Animate::clone() const { return create(animation_); }

RefPtr<Action> Animate::reverse() const {
    std::vector<RefPtr<SpriteFrame>> frames(animation_->frames().rbegin(), animation_->frames().rend());
    RefPtr<Animation> backwards = Animation::create(frames, animation_->delayPerUnit(), animation_->loops());
    backwards->setRestoreOriginalFrame(animation_->restoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that is not a Sprite leaves this null, and update then does nothing.
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ && animation_->restoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    // No frame has index -1, so the first update always sets one.
    shown_ = -1;
}

void Animate::stop() {
    if (sprite_ && original_) sprite_->setSpriteFrame(original_);
    sprite_ = nullptr;
    original_.reset();
    ActionInterval::stop();
}

// Within a lap frame i covers [i/n, (i+1)/n); the very end shows the last.
int Animate::frameAt(float t) const {
    int count = int(animation_->frames().size());
    // Without this, t = 1 would land on the start of a new lap and show the first frame.
    if (t >= 1.f) return count - 1;
    // With 4 frames and 2 loops, t = 0.625 gives lap 1.25, within 0.25 and frame 1.
    float lap = t * float(animation_->loops());
    float within = lap - std::floor(lap);
    return std::clamp(int(within * float(count)), 0, count - 1);
}

void Animate::update(float t) {
    // frameAt needs at least one frame, as its clamp range would otherwise be inverted.
    if (!sprite_ || animation_->frames().empty()) return;
    int index = frameAt(t);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setSpriteFrame(animation_->frames()[size_t(index)]);
}

}  // namespace eng
