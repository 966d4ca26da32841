// Runs the engine's showcase scene as the application: the window the game
// would ask for (720 × 1280 at zoom 0.7, 1/40 s frames) with DemoScene.
#pragma once

#include "engine/app/Application.h"

namespace sim {

class DemoApplication final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace sim
