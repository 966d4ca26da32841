// Builds widget nodes from parsed layout data. Each child's stored position
// is relative to its parent's anchor point: children of a Layout (and its
// scroll and page views) keep the stored value, because the game shifts them
// itself after loading; children of any other widget are shifted here, so
// they end up in their parent's bottom-left space.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/LayoutData.h"

namespace eng::ui {

class LayoutBuilder {
public:
    static RefPtr<Node> build(const WidgetDesc& desc);

private:
    static RefPtr<Node> createFor(const WidgetDesc& d);
    static void applyCommon(Node& node, const WidgetDesc& d);
    static void addChildTo(Node& parent, const RefPtr<Node>& child, const WidgetDesc& d);
};

}  // namespace eng::ui
