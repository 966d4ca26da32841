/*
 * Moves a frame position along a range of a shared timeline and writes the blended key values to
 * named nodes. Starting on a target looks up one node per track; step then advances the frame,
 * handles the end of the range and calls applyFrame, which runs applyTrack for each node found.
 * Playing may be requested before the start: the range and frame are kept and shown once nodes are
 * bound. Callbacks run last in a step, when the playback state is settled.
 */
#include "engine/ui/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Helper.h"

namespace eng::ui {

namespace {

// Frame positions within this of the end count as the end (float steps).
constexpr float kFrameEpsilon = 1e-3f;

// Clamped before rounding, so a value such as 260 becomes 255 and does not wrap.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f))); }

}  // namespace

ActionTimeline::ActionTimeline(std::shared_ptr<const TimelineDesc> data) : data_(std::move(data)) {
    // The range starts out as the whole timeline, so resume() works without an earlier play call.
    end_ = getDuration();
}

RefPtr<ActionTimeline> ActionTimeline::create(std::shared_ptr<const TimelineDesc> data) {
    return RefPtr<ActionTimeline>(new ActionTimeline(std::move(data)));
}

// Only the timeline data is shared; the copy starts at frame 0, not playing, with normal speed and
// no callbacks.
RefPtr<Action> ActionTimeline::clone() const { return create(data_); }

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bindTracks();
    if (playing_) applyFrame(frame_);
}

void ActionTimeline::stop() {
    bound_.clear();
    playing_ = false;
    Action::stop();
}

void ActionTimeline::bindTracks() {
    bound_.clear();
    if (!data_ || !target_) return;
    bound_.reserve(data_->tracks.size());
    // A missing node still adds a null entry, because applyFrame pairs bound_[i] with tracks[i] by
    // index.
    for (const Track& t : data_->tracks) bound_.emplace_back(Helper::seekNodeByName(target_, t.node));
}

bool ActionTimeline::hasAnimation(const std::string& name) const { return getAnimationInfo(name) != nullptr; }

const AnimationRange* ActionTimeline::getAnimationInfo(const std::string& name) const {
    return data_ ? data_->findAnimation(name) : nullptr;
}

bool ActionTimeline::play(const std::string& name, bool loop) {
    const AnimationRange* range = getAnimationInfo(name);
    if (!range) return false;
    gotoFrameAndPlay(range->start, range->end, loop);
    // Set after gotoFrameAndPlay, which clears the name; the other way round the named end
    // callback would not run.
    playingName_ = name;
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    start_ = std::clamp(startFrame, 0, getDuration());
    // The start is the lower bound here: asking for 60 to 40 on a 100-frame timeline gives the
    // single frame 60.
    end_ = std::clamp(endFrame, start_, getDuration());
    loop_ = loop;
    playing_ = true;
    playingName_.clear();
    frame_ = float(start_);
    applyFrame(frame_);
}

// The range, loop flag and name stay, so resume() can carry on from the new frame.
void ActionTimeline::gotoFrameAndPause(int frame) {
    playing_ = false;
    frame_ = float(std::clamp(frame, 0, getDuration()));
    applyFrame(frame_);
}

void ActionTimeline::resume() {
    // At or past the range's end this does nothing; a new play call is needed.
    if (frame_ < float(end_)) playing_ = true;
}

// A position of 11.9995, short of 12 only through float steps, reports 12 and not 11.
int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(frame_ + kFrameEpsilon)); }

void ActionTimeline::setTimeSpeed(float speed) {
    if (std::isfinite(speed) && speed >= 0.f) speed_ = speed;
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& name, Callback fn) {
    if (fn)
        endFns_[name] = std::move(fn);
    else
        endFns_.erase(name);
}

void ActionTimeline::step(float dt) {
    if (!playing_ || !target_ || !data_) return;
    frame_ += dt * data_->frameRate * speed_;
    if (frame_ < float(end_) - kFrameEpsilon) return applyFrame(frame_);
    if (loop_ && end_ > start_) {
        float length = float(end_ - start_);
        // Keeps the overshoot: for the range 10 to 30, reaching 35 gives 10 + fmod(25, 20) = 15. A
        // long dt may span several laps but leads to one reachEnd call.
        frame_ = float(start_) + std::fmod(frame_ - float(start_), length);
        // The end frame itself is shown on the wrap.
        applyFrame(frame_ < float(start_) + kFrameEpsilon ? float(end_) : frame_);
    } else {
        frame_ = float(end_);
        // A looping range of one frame keeps playing and reaches its end on each step; without
        // looping, playback stops here.
        playing_ = loop_;
        applyFrame(frame_);
    }
    // Comes after the state changes, so a play() made inside a callback is not overwritten.
    reachEnd();
}

void ActionTimeline::reachEnd() {
    // Copies: a callback may play something else or replace the callbacks.
    Callback last = lastFrameFn_;
    Callback end;
    if (auto it = endFns_.find(playingName_); !playingName_.empty() && it != endFns_.end()) end = it->second;
    // A callback may remove this action from its node; the extra reference keeps the object alive
    // until both calls are done.
    RefPtr<ActionTimeline> keep(this);
    if (last) last();
    if (end) end();
}

void ActionTimeline::update(float t) {
    if (!std::isfinite(t)) return;
    // Maps over the full duration and not the played range: t = 0.5 of 60 frames shows frame 30.
    frame_ = std::clamp(t, 0.f, 1.f) * float(getDuration());
    applyFrame(frame_);
}

void ActionTimeline::applyFrame(float frame) {
    if (!data_) return;
    for (size_t i = 0; i < bound_.size(); ++i)
        if (bound_[i]) applyTrack(data_->tracks[i], *bound_[i], frame);
}

void ActionTimeline::applyTrack(const Track& track, Node& node, float frame) const {
    const auto& keys = track.keys;
    if (keys.empty()) return;
    // First key after `frame`; the value blends from the key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const Keyframe& k) { return f < float(k.frame); });
    // Needs keys sorted by frame. Before the first key, or from the last one on, a and b are the
    // same key and its value is held.
    const Keyframe& a = next == keys.begin() ? *next : *(next - 1);
    const Keyframe& b = next == keys.end() ? a : *next;
    float t = 0.f;
    // Between keys at 10 and 20, frame 15 gives t = 0.5. Without tween, t stays 0 and the value
    // jumps at the next key.
    if (&a != &b && a.tween && b.frame > a.frame) t = (frame - float(a.frame)) / float(b.frame - a.frame);
    auto v = [&](int i) { return a.value[i] + (b.value[i] - a.value[i]) * t; };
    switch (track.property) {
        case TimelineProperty::Position:
            node.setPosition(v(0), v(1));
            break;
        case TimelineProperty::Scale:
            node.setScale(v(0), v(1));
            break;
        case TimelineProperty::Rotation:
            node.setRotation(v(0));
            break;
        case TimelineProperty::Opacity:
            node.setOpacity(toByte(v(0)));
            break;
        case TimelineProperty::Visible:
            // Takes the earlier key alone, so visibility switches at a key and is not blended.
            node.setVisible(a.value[0] > 0.5f);
            break;
        case TimelineProperty::Color:
            node.setColor({toByte(v(0)), toByte(v(1)), toByte(v(2))});
            break;
    }
}

}  // namespace eng::ui
