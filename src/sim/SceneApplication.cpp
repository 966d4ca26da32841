/*
 * Sets up the window and the director, runs the scene the maker returns, and pauses or resumes the
 * director's loop as the application leaves or returns.
 */
#include "src/sim/SceneApplication.h"

#include "engine/app/View.h"
#include "engine/scene/Director.h"

namespace sim {

bool SceneApplication::applicationDidFinishLaunching() {
    // A view that already exists is kept with its own size and zoom.
    if (!eng::View::current()) {
        eng::View& view = eng::View::create("Orbglimmers");
        view.setFrameSize({720.f, 1280.f});
        view.setFrameZoomFactor(eng::View::kDefaultZoom);
    }
    eng::Director& director = eng::Director::getInstance();
    director.setDesignResolution({720.f, 1280.f});
    director.setAnimationInterval(1.0 / 40.0);
    director.runWithScene(makeScene_().get());
    return true;
}

void SceneApplication::applicationDidEnterBackground() { eng::Director::getInstance().pauseLoop(); }

void SceneApplication::applicationWillEnterForeground() { eng::Director::getInstance().resumeLoop(); }

}  // namespace sim
