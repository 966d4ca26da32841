// Runs one scene as the application, in the window the game would ask for
// (720 × 1280 at zoom 0.7, 1/40 s frames): the engine's showcase, or the
// notice of a run that cannot show the game.
#pragma once

#include <functional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

namespace sim {

class SceneApplication final : public eng::Application {
public:
    using SceneMaker = std::function<eng::RefPtr<eng::Scene>()>;

    explicit SceneApplication(SceneMaker makeScene) : makeScene_(std::move(makeScene)) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneMaker makeScene_;
};

}  // namespace sim
