// Plays an armature's movements. Time runs in the description's frames:
// each update advances dt × frame rate × speed scale frames, so a movement
// of 60 frames at 40 fps lasts exactly 1.5 s of frame time, headless or not.
//
// Events, delivered during the armature's scheduled update:
//   Start        at the first update after play() (so a callback set right
//                after play() still hears it);
//   Complete     once, on the update that reaches the end of a movement
//                that does not loop; the last pose stays shown;
//   LoopComplete on each update that wraps a looping movement (a loop of
//                length 0 never wraps).
// Frame events (keys with an "event") are raised, bone by bone, when the
// playhead reaches their frame; a key on frame 0 at every (re)start.
// A callback may play another movement, stop, replace itself or remove
// the armature from its parent; what it does wins over the rest of the step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace eng {

class Armature;
class Bone;

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;
    // (bone, event name, frame of its key, frame the playhead is on)
    using FrameEventCallback = std::function<void(Bone*, const std::string&, int, int)>;

    explicit ArmatureAnimation(Armature& armature);

    // Starts a movement from its first frame (again, if it is the current
    // one). loop: -1 as the file says, 0 play once, 1 loop. An unknown name
    // or index changes nothing (logged once).
    void play(const std::string& name, int loop = -1);
    void playWithIndex(int index, int loop = -1);
    // Ends play where it stands; no event.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Multiplies the frame rate; negative counts as 0, NaN is ignored.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speed_; }

    // Name of the movement last played ("" before any).
    const std::string& getCurrentMovementID() const;
    // The playhead, in frames from the start of the current loop.
    double getCurrentFrame() const { return frame_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // True once a movement that does not loop has reached its end.
    bool isComplete() const { return complete_; }
    bool isLooping() const { return loop_; }

    int getMovementCount() const;
    std::vector<std::string> getMovementNames() const;

    void setMovementEventCallFunc(MovementEventCallback callback) { onMovement_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { onFrame_ = std::move(callback); }

    // Steps by dt seconds (the armature's update calls it).
    void update(float dt);

private:
    // `fromStart`: the playhead sits on the first frame of a play or loop.
    void advance(double frames, bool fromStart);
    void finish();
    // Raises the event and tells whether play carries on as it was.
    bool raise(MovementEventType type);
    // Frame events of the keys the playhead reached: (from, to], or
    // [from, to] when `includeFrom`. False when a callback changed play.
    bool raiseFrameEvents(double from, double to, bool includeFrom);
    bool unchangedSince(uint64_t generation) const { return generation == generation_; }

    Armature& armature_;
    const MovementData* movement_ = nullptr;
    double frame_ = 0.0;
    float speed_ = 1.f;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    // Bumped by play and stop, so a step notices what a callback did.
    uint64_t generation_ = 0;
    MovementEventCallback onMovement_;
    FrameEventCallback onFrame_;
};

}  // namespace eng
