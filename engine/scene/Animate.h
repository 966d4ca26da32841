// Plays a frame animation on a sprite: each frame shows for the
// animation's delay per unit, the frames run `loops` times, and the last
// frame stays unless the animation asks for the original one back. On a
// target that is not a sprite it only takes its time.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/res/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation. Lasts duration() x loops seconds.
    static RefPtr<Animate> create(RefPtr<Animation> animation);

    RefPtr<Action> clone() const override;
    // The frames in the opposite order.
    RefPtr<Action> reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame on show; -1 before the first.
    int getCurrentFrameIndex() const { return shown_; }

protected:
    explicit Animate(RefPtr<Animation> animation);

private:
    int frameAt(float t) const;

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
    int shown_ = -1;
};

}  // namespace eng
