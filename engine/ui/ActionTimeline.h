// The keyframe timeline of a layout file, run as an action on the loaded
// root: `root->runAction(tl); tl->play("open", false)`. Tracks change
// named nodes (the root or any node below it) by position, scale,
// rotation, opacity, visibility and colour; named animations are frame
// ranges of the one shared timeline. The timeline stays on its node until
// removed (it is never "done"); playing moves the frame on by
// dt × frame rate × speed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutData.h"

namespace eng::ui {

class ActionTimeline : public Action {
public:
    using Callback = std::function<void()>;

    // `data` is shared with the layout cache; null gives an empty timeline.
    static RefPtr<ActionTimeline> create(std::shared_ptr<const TimelineDesc> data);

    RefPtr<Action> clone() const override;
    // Finds the tracks' nodes below the target and shows the current frame.
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Shows fraction t of the whole timeline.
    void update(float t) override;
    bool isDone() const override { return false; }

    // Plays the named frame range from its first frame; false when the
    // timeline has no animation of that name.
    bool play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume();
    bool isPlaying() const { return playing_; }
    bool hasAnimation(const std::string& name) const;
    const AnimationRange* getAnimationInfo(const std::string& name) const;

    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    // Last frame of the whole timeline.
    int getDuration() const { return data_ ? data_->duration : 0; }
    float getFrameRate() const { return data_ ? data_->frameRate : 60.f; }
    // Multiplies the playing speed (1 = the file's frame rate).
    void setTimeSpeed(float speed);
    float getTimeSpeed() const { return speed_; }

    // Each time the played range reaches its last frame (every loop).
    void setLastFrameCallFunc(Callback fn) { lastFrameFn_ = std::move(fn); }
    void clearLastFrameCallFunc() { lastFrameFn_ = nullptr; }
    // When the named animation, played by name, reaches its last frame.
    void setAnimationEndCallFunc(const std::string& name, Callback fn);

private:
    explicit ActionTimeline(std::shared_ptr<const TimelineDesc> data);
    void bindTracks();
    void applyFrame(float frame);
    void applyTrack(const Track& track, Node& node, float frame) const;
    void reachEnd();

    std::shared_ptr<const TimelineDesc> data_;
    std::vector<RefPtr<Node>> bound_;  // per track; null when the node is absent
    bool playing_ = false;
    bool loop_ = false;
    int start_ = 0;
    int end_ = 0;
    float frame_ = 0.f;
    float speed_ = 1.f;
    std::string playingName_;
    Callback lastFrameFn_;
    std::map<std::string, Callback> endFns_;
};

}  // namespace eng::ui
