// Runs the scene and the frame. One frame with a fixed dt:
//   queued input is dispatched -> timed actions step -> scheduled callbacks
//   run -> a pending scene replacement takes effect -> objects released this
//   frame are freed -> the frame is rendered (when a renderer is attached).
// The visible area is always the design size (exact fit stretches it to the
// output), so game positions are design pixels everywhere.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Renderer;

class Director {
public:
    static Director& getInstance();
    // Ends the running scene and frees everything (tests and process end).
    static void destroyInstance();

    void setDesignResolution(Size design);
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return design_; }

    // Seconds per frame (the game asks for 1/40).
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    void runWithScene(Scene* scene);
    // Takes effect at the scene-change phase of the current (or next) frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getPendingScene() const { return pending_.get(); }

    // Advances one frame of `dt` seconds.
    void stepFrame(float dt);
    // Renders the running scene into `renderer` now (outside the frame order).
    void render(Renderer& renderer);
    // Renders at the end of every frame while set (windowed runs).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    uint64_t getTotalFrames() const { return frames_; }
    double getTotalTime() const { return totalTime_; }
    float getDeltaTime() const { return lastDt_; }

    // Stops stepping updates and actions (background); input still queues.
    void pauseLoop() { loopPaused_ = true; }
    void resumeLoop() { loopPaused_ = false; }
    bool isLoopPaused() const { return loopPaused_; }

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actions_; }
    EventDispatcher& getEventDispatcher() { return *events_; }

    ~Director();

private:
    Director();
    void applyPendingScene();

    Size design_{720.f, 1280.f};
    double interval_ = 1.0 / 60.0;
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    Renderer* renderer_ = nullptr;
    uint64_t frames_ = 0;
    double totalTime_ = 0.0;
    float lastDt_ = 0.f;
    bool loopPaused_ = false;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
};

}  // namespace eng
