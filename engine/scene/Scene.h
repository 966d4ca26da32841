// The root of a running node tree; its content size is the visible size.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static RefPtr<Scene> create();

protected:
    Scene();
};

// A full-screen node: content size = visible size, anchored bottom-left.
class Layer : public Node {
public:
    static RefPtr<Layer> create();

protected:
    Layer();
};

}  // namespace eng
