/*
 * Turns each shape into vertices and triangle indices appended to two growing arrays, then draws
 * them all in one call. The public methods check their input and convert the colour; the private
 * add methods trust it and only build geometry. Indices are absolute positions in vertices_, so
 * the two arrays must grow and be cleared together. Later shapes come later in the index list and
 * so cover earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr unsigned kDotSegments = 32;
constexpr unsigned kCapSegments = 16;
// Bounds what one call can allocate, whatever it is asked for.
constexpr unsigned kMaxSegments = 4096;

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool allFinite(const Vec2* vertices, size_t count) {
    // The null test comes first, so a null array is rejected without being read.
    return vertices && std::all_of(vertices, vertices + count, finite);
}

// Integer product rounded down: 255 leaves the value unchanged, and 128 by 128 gives 16384 / 255 =
// 64.
uint8_t scale(uint8_t value, uint8_t by) { return uint8_t(unsigned(value) * by / 255u); }

Vec2 edgeNormal(Vec2 from, Vec2 to) {
    Vec2 d = (to - from).normalized();
    // The direction turned a quarter clockwise with y up: an edge along (1, 0) has the normal (0,
    // -1).
    return {d.y, -d.x};
}

}  // namespace

RefPtr<DrawNode> DrawNode::create() { return RefPtr<DrawNode>(new DrawNode()); }

int DrawNode::addVertex(Vec2 p, Color4B c) {
    vertices_.push_back({p, c, {}});
    return int(vertices_.size()) - 1;
}

void DrawNode::addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void DrawNode::addFan(const Vec2* vertices, size_t count, Color4B color) {
    int first = addVertex(vertices[0], color);
    for (size_t i = 1; i < count; ++i) addVertex(vertices[i], color);
    // Each triangle shares the first vertex, so five points give (0,1,2), (0,2,3) and (0,3,4).
    // Needs at least one point, as vertices[0] is read unconditionally.
    for (int i = 1; i + 1 < int(count); ++i) addTriangle(first, first + i, first + i + 1);
}

// Each corner moves along the mitre of its two edges, so neighbouring edge
// bands meet without gaps; very sharp corners are limited to 4x the width.
void DrawNode::addBorder(const Vec2* vertices, size_t count, float halfWidth, Color4B color) {
    int first = int(vertices_.size());
    for (size_t i = 0; i < count; ++i) {
        // Adding count before subtracting keeps the unsigned index from wrapping below zero: for
        // corner 0 of a triangle, (0 + 3 - 1) % 3 = 2.
        Vec2 prev = vertices[(i + count - 1) % count], cur = vertices[i], next = vertices[(i + 1) % count];
        Vec2 n1 = edgeNormal(prev, cur), n2 = edgeNormal(cur, next);
        // At a right angle the dot product is 0, so the offset is halfWidth along both normals and
        // each band keeps its width. As the edges fold back the sum nears 0; the floor of 0.125
        // bounds the division, and there the normals' sum is 0.5 long, giving 0.5 / 0.125 = 4.
        float denom = std::max(1.f + n1.dot(n2), 0.125f);
        Vec2 offset = (n1 + n2) * (halfWidth / denom);
        addVertex(cur - offset, color);
        addVertex(cur + offset, color);
    }
    for (int i = 0; i < int(count); ++i) {
        // Corner i owns vertices first + 2i and first + 2i + 1; the modulo joins the last corner
        // to the first.
        int a = first + 2 * i, b = first + 2 * ((i + 1) % int(count));
        addTriangle(a, a + 1, b);
        addTriangle(b, a + 1, b + 1);
    }
}

void DrawNode::addCircle(Vec2 center, float radius, Color4B color, unsigned segments) {
    segments = std::clamp(segments, 3u, kMaxSegments);
    int c = addVertex(center, color);
    for (unsigned i = 0; i < segments; ++i) {
        float a = 2.f * kPi * float(i) / float(segments);
        addVertex(center + Vec2{std::cos(a), std::sin(a)} * radius, color);
    }
    // The rim starts at c + 1, and the modulo closes it: three segments give (c,c+1,c+2),
    // (c,c+2,c+3) and (c,c+3,c+1).
    for (unsigned i = 0; i < segments; ++i) addTriangle(c, c + 1 + int(i), c + 1 + int((i + 1) % segments));
}

void DrawNode::drawDot(Vec2 center, float radius, const Color4F& color) {
    drawSolidCircle(center, radius, color, kDotSegments);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, const Color4F& color, unsigned segments) {
    // Written as !(radius > 0) so that NaN is refused too; isfinite() then stops infinity.
    if (!finite(center) || !(radius > 0.f) || !std::isfinite(radius)) return;
    addCircle(center, radius, color.toColor4B(), segments);
}

void DrawNode::drawSolidPoly(const Vec2* vertices, size_t count, const Color4F& fill) {
    if (count < 3 || !allFinite(vertices, count)) return;
    addFan(vertices, count, fill.toColor4B());
}

void DrawNode::drawPolygon(const Vec2* vertices, size_t count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (count < 3 || !allFinite(vertices, count) || !std::isfinite(borderWidth)) return;
    addFan(vertices, count, fill.toColor4B());
    // Added after the fill, so the border lies over the fill's edge.
    if (borderWidth > 0.f) addBorder(vertices, count, borderWidth, border.toColor4B());
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    if (!finite(from) || !finite(to) || !(radius > 0.f) || !std::isfinite(radius)) return;
    Color4B c = color.toColor4B();
    Vec2 n = edgeNormal(from, to) * radius;
    // With no direction between the ends there is no band, and the two circles alone make a dot.
    if (n != Vec2{}) {
        const Vec2 band[4] = {from - n, to - n, to + n, from + n};
        addFan(band, 4, c);
    }
    addCircle(from, radius, c, kCapSegments);
    addCircle(to, radius, c, kCapSegments);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    if (!finite(origin) || !finite(destination)) return;
    const Vec2 box[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    // Half a pixel to either side of the edge makes the one-pixel line.
    addBorder(box, 4, 0.5f, color.toColor4B());
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    const Vec2 box[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(box, 4, color);
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world) {
    if (indices_.empty()) return;
    Color3B tint = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    // Tinted copies go to scratch_, so the stored shapes keep their own colours and node-space
    // positions and can be drawn again after the node moves or fades.
    scratch_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        scratch_[i] = {world.apply(v.pos),
                       {scale(v.color.r, tint.r), scale(v.color.g, tint.g), scale(v.color.b, tint.b),
                        scale(v.color.a, opacity)},
                       {}};
    }
    renderer.drawTriangles(nullptr, scratch_.data(), int(scratch_.size()), indices_.data(),
                           int(indices_.size()), blend_);
}

}  // namespace eng
