/*
 * Turns stored local-space rectangles into world-space triangles and submits them in one draw
 * call. Each quad becomes four vertices and six indices, rebuilt on every draw because the
 * transform and colour may change while the quads do not.
 */
#include "engine/ui/QuadBatch.h"

namespace eng::ui {

QuadBatch::Corners QuadBatch::uvFor(const Rect& src, Size textureSize) {
    if (textureSize.width <= 0.f || textureSize.height <= 0.f) return {};
    float u0 = src.minX() / textureSize.width, u1 = src.maxX() / textureSize.width;
    float v0 = src.minY() / textureSize.height, v1 = src.maxY() / textureSize.height;
    // v grows downward, so the bottom corners take v1: rows 16 to 48 of a 64-pixel texture give
    // 0.75 at the bottom and 0.25 at the top.
    return {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
}

void QuadBatch::draw(Renderer& renderer, const Texture* texture, const AffineTransform& world,
                     Color4B color) {
    if (quads_.empty() || color.a == 0) return;
    vertices_.clear();
    indices_.clear();
    for (const Quad& q : quads_) {
        int base = static_cast<int>(vertices_.size());
        const Rect& r = q.dest;
        vertices_.push_back({world.apply({r.minX(), r.minY()}), color, q.uv.bottomLeft});
        vertices_.push_back({world.apply({r.maxX(), r.minY()}), color, q.uv.bottomRight});
        vertices_.push_back({world.apply({r.maxX(), r.maxY()}), color, q.uv.topRight});
        vertices_.push_back({world.apply({r.minX(), r.maxY()}), color, q.uv.topLeft});
        // Indices count from the quad's first vertex; the second quad has base 4 and gets 4, 5, 6,
        // 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    renderer.drawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()), BlendMode::Alpha);
}

}  // namespace eng::ui
