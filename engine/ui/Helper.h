// Finding widgets in a loaded layout.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

class Helper {
public:
    // Depth-first (the node itself, then each child's subtree in draw
    // order); null when none matches.
    static Node* seekNodeByName(Node* root, const std::string& name);
    // As above, among widgets only.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
};

}  // namespace eng::ui
