/*
 * Turns elapsed seconds into a playhead counted in frames, raises the events passed on the way and
 * then poses the armature. play looks up a movement and resets the state; update converts the time
 * and hands it to advance, which splits the step at loop ends and passes a finished one-shot to
 * finish. Callbacks run in the middle of a step and may call back in, so play and stop bump a
 * generation counter, and a raise that sees it moved makes advance and update return early.
 */
#include "engine/anim/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Armature.h"
#include "engine/anim/Bone.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Frame counts add up in steps of dt × rate; this absorbs the rounding so a
// 60-frame movement at 40 fps ends on the 60th step of 1/40 s.
constexpr double kFrameEpsilon = 1e-4;
// A huge dt or speed wraps a short loop this many times at most per step.
constexpr int kMaxWrapsPerStep = 16;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature) : armature_(armature) {}

void ArmatureAnimation::play(const std::string& name, int loop) {
    const ArmatureData& data = armature_.getArmatureData();
    const int index = data.movementIndex(name);
    if (index < 0) {
        log::missingAsset(data.name + "/" + name, "no such movement");
        return;
    }
    playWithIndex(index, loop);
}

void ArmatureAnimation::playWithIndex(int index, int loop) {
    const ArmatureData& data = armature_.getArmatureData();
    if (index < 0 || index >= int(data.movements.size())) {
        log::missingAsset(data.name + "/#" + std::to_string(index), "no such movement");
        return;
    }
    movement_ = &data.movements[size_t(index)];
    loop_ = loop < 0 ? movement_->loop : loop > 0;
    frame_ = 0.0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // Start waits for update, but frame 0 is posed right below, so the old pose is gone before
    // time moves.
    startPending_ = true;
    ++generation_;
    armature_.applyPose(movement_, 0.f);
}

// The movement and playhead stay readable, and a Start still pending is dropped.
void ArmatureAnimation::stop() {
    playing_ = false;
    startPending_ = false;
    ++generation_;
}

void ArmatureAnimation::setSpeedScale(float scale) {
    if (!std::isnan(scale)) speed_ = std::max(0.f, scale);
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string kNone;
    return movement_ ? movement_->name : kNone;
}

int ArmatureAnimation::getMovementCount() const { return int(armature_.getArmatureData().movements.size()); }

std::vector<std::string> ArmatureAnimation::getMovementNames() const {
    std::vector<std::string> names;
    for (const MovementData& m : armature_.getArmatureData().movements) names.push_back(m.name);
    return names;
}

void ArmatureAnimation::update(float dt) {
    // `!(dt > 0.f)` also catches NaN. A step of zero raises nothing, not even a pending Start.
    if (!movement_ || !playing_ || paused_ || !(dt > 0.f) || !std::isfinite(dt)) return;
    RefPtr<Armature> keep(&armature_);  // a callback may drop the last reference
    const bool fromStart = startPending_;
    if (startPending_) {
        // Cleared before the callback runs, so a play() inside it can set the flag again for the
        // next update.
        startPending_ = false;
        if (!raise(MovementEventType::Start)) return;
    }
    // At 24 fps and speed 1, a dt of 0.5 s gives 12 frames. The speed is read after Start, so a
    // change made there already counts.
    const double frames = double(dt) * speed_ * armature_.getArmatureData().frameRate;
    if (std::isfinite(frames)) advance(frames, fromStart);
}

// With duration 60, going from 58 by 5 frames, a one-shot raises keys in (58, 60] and finishes at
// 60. A loop raises the same keys, wraps to 3, raises LoopComplete, then the keys in [0, 3], and
// poses at 3.
void ArmatureAnimation::advance(double frames, bool fromStart) {
    const double duration = movement_->duration;
    double from = frame_;
    frame_ += frames;
    if (!loop_ || duration <= 0.0) {
        const bool ends = frame_ >= duration - kFrameEpsilon;
        if (ends) frame_ = duration;  // a loop of length 0 just holds its pose
        if (!raiseFrameEvents(from, frame_, fromStart)) return;
        if (ends && !loop_)
            finish();
        else
            armature_.applyPose(movement_, float(frame_));
        return;
    }
    for (int wraps = 1; frame_ >= duration - kFrameEpsilon; ++wraps) {
        if (!raiseFrameEvents(from, duration, fromStart)) return;
        // The epsilon can wrap slightly early: 59.99995 - 60 is below 0 and becomes 0.
        frame_ = std::max(0.0, frame_ - duration);
        // With duration 10 and the playhead at 1005, the 16th wrap leaves 845 and fmod cuts that
        // to 5, so 16 loops are reported instead of 100.
        if (wraps >= kMaxWrapsPerStep) frame_ = std::fmod(frame_, duration);
        from = 0.0;
        fromStart = true;  // the next loop's first frame counts as reached
        if (!raise(MovementEventType::LoopComplete)) return;
    }
    if (raiseFrameEvents(from, frame_, fromStart)) armature_.applyPose(movement_, float(frame_));
}

// The flags change before Complete is raised, so the callback sees a finished movement and a
// play() inside it is not undone here.
void ArmatureAnimation::finish() {
    playing_ = false;
    complete_ = true;
    armature_.applyPose(movement_, movement_->duration);
    raise(MovementEventType::Complete);
}

bool ArmatureAnimation::raise(MovementEventType type) {
    const uint64_t generation = generation_;
    if (onMovement_) {
        // A copy: the callback may replace itself while it runs.
        MovementEventCallback callback = onMovement_;
        callback(&armature_, type, movement_->name);
    }
    return unchangedSince(generation);
}

bool ArmatureAnimation::raiseFrameEvents(double from, double to, bool includeFrom) {
    if (!onFrame_) return true;
    const uint64_t generation = generation_;
    // Bound once, so the loops stay on this movement even if a callback points movement_ at
    // another.
    const MovementData& movement = *movement_;
    for (const auto& [boneIndex, keys] : movement.keys) {
        for (const Keyframe& k : keys) {
            // The open lower end keeps a key from firing twice: steps 8 to 10 and 10 to 12 raise a
            // key on frame 10 only in the first.
            const bool inside = (includeFrom ? k.frame >= from : k.frame > from) && k.frame <= to;
            if (k.event.empty() || !inside) continue;
            FrameEventCallback callback = onFrame_;
            callback(armature_.getBones()[size_t(boneIndex)].get(), k.event, int(k.frame), int(frame_));
            if (!unchangedSince(generation)) return false;
        }
    }
    return true;
}

}  // namespace eng
