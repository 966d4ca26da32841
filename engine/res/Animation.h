// A frame animation as data: the frames in order, how long each shows and
// how often the run repeats. The Animate action plays it on a sprite.
// Required for: Animate, AnimationCache.
#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/res/SpriteFrame.h"

namespace eng {

class Animation : public Ref {
public:
    // `delayPerUnit` in seconds per frame (negative or NaN counts as 0);
    // `loops` is how many times the frames play (at least 1). Null frames
    // are left out.
    static RefPtr<Animation> create(const std::vector<RefPtr<SpriteFrame>>& frames = {},
                                    float delayPerUnit = 0.f, unsigned loops = 1);

    void addSpriteFrame(RefPtr<SpriteFrame> frame);
    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }

    float delayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds);
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops > 0 ? loops : 1; }
    // Whether the sprite shows its earlier frame again once the run ends.
    bool restoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    // Seconds for one pass over the frames.
    float duration() const { return delayPerUnit_ * float(frames_.size()); }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace eng
