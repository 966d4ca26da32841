// Textured quads in a node's local space, drawn with one call. Widgets
// rebuild the quads only when their look changes and transform them to
// world space at draw time; the buffers keep their capacity, so a quiet
// frame allocates nothing.
// Required for: every widget that draws pictures or glyphs.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng::ui {

class QuadBatch {
public:
    // Texture coordinates of a quad's corners (0..1, (0,0) = top-left texel).
    struct Corners {
        Vec2 bottomLeft, bottomRight, topRight, topLeft;
    };

    void clear() { quads_.clear(); }
    bool empty() const { return quads_.empty(); }
    size_t size() const { return quads_.size(); }
    void add(const Rect& dest, const Corners& uv) { quads_.push_back({dest, uv}); }
    // Upright texture pixels `src` (top-left origin, y down) of `texture`.
    static Corners uvFor(const Rect& src, Size textureSize);

    // Draws every quad through `world`; `texture` null fills with `color`.
    void draw(Renderer& renderer, const Texture* texture, const AffineTransform& world, Color4B color);

private:
    struct Quad {
        Rect dest;
        Corners uv;
    };
    std::vector<Quad> quads_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng::ui
