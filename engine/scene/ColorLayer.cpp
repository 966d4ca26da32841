/*
 * Draws one untextured rectangle of the node's content size, coloured by the displayed colour and
 * opacity.
 */
#include "engine/scene/ColorLayer.h"

namespace eng {

namespace {
// Two triangles sharing the diagonal between corners 1 (bottom right) and 2 (top left); the
// numbers follow the order of corners in draw().
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
}  // namespace

ColorLayer::ColorLayer(Color4B color) {
    // The alpha goes to the opacity alone; draw() joins the two again.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

RefPtr<ColorLayer> ColorLayer::create() { return create({0, 0, 0, 0}); }

RefPtr<ColorLayer> ColorLayer::create(Color4B color) { return RefPtr<ColorLayer>(new ColorLayer(color)); }

RefPtr<ColorLayer> ColorLayer::create(Color4B color, float width, float height) {
    RefPtr<ColorLayer> layer(new ColorLayer(color));
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world) {
    Color4B c(getDisplayedColor(), getDisplayedOpacity());
    Size s = getContentSize();
    Vertex quad[4];
    const Vec2 corners[4] = {{0.f, 0.f}, {s.width, 0.f}, {0.f, s.height}, {s.width, s.height}};
    for (int i = 0; i < 4; ++i) quad[i] = {world.apply(corners[i]), c, {}};
    renderer.drawTriangles(nullptr, quad, 4, kQuadIndices, 6, blend_);
}

}  // namespace eng
