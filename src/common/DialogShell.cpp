/*
 * Supplies separate building steps that a dialog calls while setting itself up, with nothing
 * stored between calls. The add functions create a node, attach it to the given parent and return
 * a raw pointer; the parent is what keeps the node alive. Both layout loaders go through
 * placeLayout, so a loaded layout gets its position fix as it is attached.
 */
#include "src/common/DialogShell.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "src/common/GameUtil.h"
#include "src/common/TheMaskLayer.h"

namespace {

eng::Vec2 screenCentre() {
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    return {visible.width / 2, visible.height / 2};
}

}  // namespace

TheMaskLayer* DialogShell::addMask(eng::Node& dialog, int z) {
    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    dialog.addChild(mask, z);
    return mask.get();
}

TheMaskLayer* DialogShell::addCentredMask(eng::Node& dialog, int z) {
    eng::RefPtr<TheMaskLayer> mask = TheMaskLayer::create();
    mask->setAnchorPoint({0.5f, 0.5f});
    mask->setPosition(screenCentre());
    dialog.addChild(mask, z);
    return mask.get();
}

// The fix adds an offset to the children's current positions, so a second pass over the same
// layout would shift them again.
void DialogShell::placeLayout(eng::Node& parent, eng::Node& layout) {
    parent.addChild(&layout);
    GameUtil::adjustLayoutPostion(&layout);
}

eng::Node* DialogShell::addLayout(eng::Node& parent, const char* file) {
    eng::RefPtr<eng::Node> layout = eng::ui::LayoutReader::createNodeWithFile(file);
    if (layout) placeLayout(parent, *layout);
    return layout.get();
}

eng::Node* DialogShell::addHiddenLayout(eng::Node& parent, const char* file) {
    eng::RefPtr<eng::Node> layout = eng::ui::LayoutReader::createNodeWithFile(file);
    if (!layout) return nullptr;
    // Hidden before it joins the parent, so it is never attached in a visible state.
    layout->setVisible(false);
    placeLayout(parent, *layout);
    return layout.get();
}

eng::Sprite* DialogShell::addCentredBackground(eng::Node& parent, const char* picture) {
    eng::RefPtr<eng::Sprite> background = eng::Sprite::create(picture);
    background->setPosition(screenCentre());
    parent.addChild(background);
    return background.get();
}

// For a panel of 600 by 400, the fraction {0.9, 0.5} gives {540, 200}.
eng::Vec2 DialogShell::spotOn(const eng::Node& background, eng::Vec2 fraction) {
    const eng::Size size = background.getContentSize();
    return {size.width * fraction.x, size.height * fraction.y};
}

eng::ui::Button* DialogShell::addCloseButton(eng::Node& background, const char* name, eng::Vec2 fraction,
                                             eng::ui::Widget::TouchCallback onTouch) {
    eng::RefPtr<eng::ui::Button> close = eng::ui::Button::create(kClosePicture);
    close->setName(name);
    // The button becomes a child of the background, so its place is measured on the panel and
    // follows when the panel moves or scales.
    close->setPosition(spotOn(background, fraction));
    close->addTouchEventListener(std::move(onTouch));
    background.addChild(close);
    return close.get();
}

eng::ui::Widget* DialogShell::wireButton(eng::Node* node, eng::ui::Widget::TouchCallback onTouch) {
    // The cast gives null for a null node as well as for one that is no widget, so the result of a
    // failed search by name can be passed straight in.
    auto* widget = dynamic_cast<eng::ui::Widget*>(node);
    if (widget) widget->addTouchEventListener(std::move(onTouch));
    return widget;
}
