#include "src/sim/DemoApplication.h"

#include "engine/app/View.h"
#include "engine/scene/Director.h"
#include "src/sim/DemoScene.h"

namespace sim {

bool DemoApplication::applicationDidFinishLaunching() {
    if (!eng::View::current()) {
        eng::View& view = eng::View::create("Orbglimmers");
        view.setFrameSize({720.f, 1280.f});
        view.setFrameZoomFactor(eng::View::kDefaultZoom);
    }
    eng::Director& director = eng::Director::getInstance();
    director.setDesignResolution({720.f, 1280.f});
    director.setAnimationInterval(1.0 / 40.0);
    director.runWithScene(DemoScene::create().get());
    return true;
}

void DemoApplication::applicationDidEnterBackground() { eng::Director::getInstance().pauseLoop(); }

void DemoApplication::applicationWillEnterForeground() { eng::Director::getInstance().resumeLoop(); }

}  // namespace sim
