/*
 * Draws a panel's background and can clip what the panel shows to its box. solidQuad_, filled by
 * setContentSize, serves both as the coloured background and as the clip stencil; imageQuads_ is
 * rebuilt when the picture, its slicing or the box changes.
 */
#include "engine/ui/Layout.h"

namespace eng::ui {

Layout::Layout() { setAnchorPoint({0.f, 0.f}); }

RefPtr<Layout> Layout::create() { return RefPtr<Layout>(new Layout()); }

void Layout::setBackGroundColor(Color3B c) {
    bgColor_ = c;
    colorType_ = BackGroundColorType::SOLID;
}

void Layout::setBackGroundImage(const PictureRef& picture) {
    bgImage_.load(picture);
    rebuildImage();
}

void Layout::removeBackGroundImage() {
    bgImage_.reset();
    imageQuads_.clear();
}

void Layout::setBackGroundImageScale9Enabled(bool on) {
    bgImage_.setScale9(on, bgImage_.capInsets());
    rebuildImage();
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    bgImage_.setScale9(bgImage_.isScale9(), capInsets);
    rebuildImage();
}

void Layout::setContentSize(Size s) {
    Widget::setContentSize(s);
    solidQuad_.clear();
    solidQuad_.add({0.f, 0.f, s.width, s.height}, {});
    rebuildImage();
}

void Layout::rebuildImage() {
    Size s = getContentSize();
    bgImage_.build(imageQuads_, {0.f, 0.f, s.width, s.height});
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!isVisible()) return;
    if (!clipping_) return Widget::visit(renderer, parentWorld);
    // The stencil is this box; children outside it are cut off.
    renderer.beginStencil(false, 0.f);
    // visit receives the parent's world, so this box's own transform is added here. Opaque white
    // keeps the stencil independent of the background colour and opacity.
    solidQuad_.draw(renderer, nullptr, parentWorld.concat(nodeToParentTransform()), {255, 255, 255, 255});
    renderer.beginClipContent();
    Widget::visit(renderer, parentWorld);
    renderer.endClip();
}

void Layout::draw(Renderer& renderer, const AffineTransform& world) {
    uint8_t opacity = getDisplayedOpacity();
    // The product is computed as int, so it cannot wrap: background 128 under displayed opacity
    // 128 gives 16384 / 255 = 64. The displayed colour tints the picture below but not this fill.
    if (colorType_ == BackGroundColorType::SOLID)
        solidQuad_.draw(renderer, nullptr, world,
                        {bgColor_, static_cast<uint8_t>(bgOpacity_ * opacity / 255)});
    if (!bgImage_.empty())
        imageQuads_.draw(renderer, bgImage_.texture(), world, {getDisplayedColor(), opacity});
}

}  // namespace eng::ui
