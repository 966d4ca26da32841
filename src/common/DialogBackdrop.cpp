/*
 * Adds a black layer of the given opacity to the dialog, positioned from the visible screen size.
 */
#include "src/common/DialogBackdrop.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

void addDialogBackdrop(eng::Node& dialog, uint8_t opacity) {
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    eng::RefPtr<eng::ColorLayer> backdrop = eng::ColorLayer::create(eng::Color4B{0, 0, 0, opacity});
    // Scaling works about the anchor, so anchoring at the middle lets the layer grow evenly on all
    // sides.
    backdrop->setAnchorPoint({0.5f, 0.5f});
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    backdrop->setScale(kDialogBackdropScale);
    dialog.addChild(backdrop);
}
