/*
 * Owns the running scene, one pending replacement and the scheduler, action manager and event
 * dispatcher that nodes reach through getInstance(). Scene changes asked for while a scene runs
 * wait in pending_ until stepFrame() applies them, so no scene is swapped out in the middle of a
 * callback.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/core/ReleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/sched/Scheduler.h"

namespace eng {

namespace {
Director* gDirector = nullptr;
}

Director& Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return *gDirector;
}

void Director::destroyInstance() {
    if (!gDirector) return;
    Director* d = gDirector;
    if (d->running_) {
        d->running_->onExit();
        d->running_->cleanup();
    }
    d->running_.reset();
    d->pending_.reset();
    // Drained while gDirector is still set: a dying node's destructor calls getInstance(), which
    // would build a new director if it were null.
    ReleasePool::instance().drain();
    delete d;
    gDirector = nullptr;
    // Listeners and actions the director's parts held are released as they go.
    ReleasePool::instance().drain();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      events_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setDesignResolution(Size design) {
    // A zero, negative or NaN side leaves the previous size in force.
    if (design.width > 0.f && design.height > 0.f) design_ = design;
}

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    running_ = scene;
    if (running_) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::replaceScene(Scene* scene) {
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // A later request overwrites an earlier one, and null cancels it.
    pending_ = scene;
}

void Director::applyPendingScene() {
    if (!pending_) return;
    // Moved out before the hooks run, so a replaceScene() made inside them is kept for the next
    // frame.
    RefPtr<Scene> next = std::move(pending_);
    pending_.reset();
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_ = next;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::stepFrame(float dt) {
    lastDt_ = dt;
    events_->dispatchQueued();
    // While paused, input dispatch, scene changes, rendering and the frame count go on; only
    // actions, callbacks and totalTime_ stand still.
    if (!loopPaused_) {
        actions_->update(dt);
        scheduler_->update(dt);
        totalTime_ += dt;
    }
    applyPendingScene();
    ReleasePool::instance().drain();
    if (renderer_) render(*renderer_);
    ++frames_;
}

void Director::render(Renderer& renderer) {
    renderer.beginFrame({0, 0, 0, 255});
    if (running_) running_->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
}

}  // namespace eng
