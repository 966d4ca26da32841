// The state snapshot: one JSON object with "frame", "time" (simulated
// seconds), "scene" (the running scene's main layer), "dialogs" (bottom to
// top), "store", then the registered sections.
#pragma once

#include <string>

namespace eng {
class Scene;
}

namespace sim {

struct HarnessHooks;

// The name of the first named child of `scene`, else the scene's own name.
std::string mainLayerName(const eng::Scene* scene);
std::string snapshotJson(const HarnessHooks& hooks);

}  // namespace sim
