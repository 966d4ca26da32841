// Finds the node a script names: "NAME", "tag:N", or "PARENT/NAME" (a node
// named NAME somewhere under a node named PARENT; more levels may be given).
// Only nodes visible in the running scene count; where several match, the
// top-most one wins: the one drawn last, which receives a touch first.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace sim {

// Null when nothing visible matches (or `root` is null).
eng::Node* findVisibleNode(eng::Node* root, const std::string& target);
// The centre of the node's content box in world (design) pixels.
eng::Vec2 nodeCentre(const eng::Node& node);

}  // namespace sim
