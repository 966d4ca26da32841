// The engine's showcase: a colour background, glowing orbs (draw nodes)
// bobbing on timed actions, a sprite made from a generated picture that
// spins, a title label, and a marker that follows touches. The scene is
// named "DemoScene" and its main layer "DemoLayer". Needs no files.
#pragma once

#include "engine/scene/Scene.h"

namespace sim {

class DemoScene {
public:
    static eng::RefPtr<eng::Scene> create();
};

}  // namespace sim
