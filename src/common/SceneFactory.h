// Makers of the screens that a lower screen or dialog opens but may not know:
// the title (the map's back key, the settings panel's exit) and the level map
// (the play screen's way home). src/app registers them at start-up; until one
// is registered the opener gets null and stays where it is.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"

class SceneFactory {
public:
    using Maker = std::function<eng::RefPtr<eng::Scene>()>;

    static void setTitleScene(Maker maker);
    static void setMapScene(Maker maker);
    // Null when no maker is registered or the maker failed.
    static eng::RefPtr<eng::Scene> createTitleScene();
    static eng::RefPtr<eng::Scene> createMapScene();
    // Replaces the running scene with `scene`; false (and nothing changes) for null.
    static bool open(eng::RefPtr<eng::Scene> scene);
};
