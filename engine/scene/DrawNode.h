// Shapes drawn from code: dots, circles, polygons, thick segments and
// rectangles, kept as triangles in the node's own space until clear().
// Colours are multiplied by the displayed colour and opacity, so a draw
// node fades with its parent. Polygons are filled as fans: give convex ones.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create();

    // Lengths are node-space pixels. Shapes with a non-finite value or a
    // non-positive radius are left out; `segments` is at least 3.
    void drawDot(Vec2 center, float radius, const Color4F& color);
    void drawSolidCircle(Vec2 center, float radius, const Color4F& color, unsigned segments = 32);
    void drawSolidPoly(const Vec2* vertices, size_t count, const Color4F& fill);
    // Fill plus a border `borderWidth` either side of each edge (0 = none).
    void drawPolygon(const Vec2* vertices, size_t count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    // A line `2 * radius` thick with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    // One-pixel outline of the box with corners `origin` and `destination`.
    void drawRect(Vec2 origin, Vec2 destination, const Color4F& color);
    void drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color);
    void clear();

    size_t triangleCount() const { return indices_.size() / 3; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    DrawNode() = default;

private:
    int addVertex(Vec2 p, Color4B c);
    void addTriangle(int a, int b, int c);
    void addFan(const Vec2* vertices, size_t count, Color4B color);
    void addBorder(const Vec2* vertices, size_t count, float halfWidth, Color4B color);
    void addCircle(Vec2 center, float radius, Color4B color, unsigned segments);

    std::vector<Vertex> vertices_;  // node space, own colours
    std::vector<int> indices_;
    std::vector<Vertex> scratch_;  // world space, tinted
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace eng
