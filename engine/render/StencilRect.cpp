#include "engine/render/StencilRect.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {

namespace {

// The pixels SDL's software renderer fills for a box along the axes: it
// truncates the start and the length, and fills at least one pixel.
void coveredSpan(float from, float to, int& first, int& count) {
    first = int(from);
    count = std::max(int(to - from), 1);
}

bool opaqueEnough(const Vertex* vertices, int vertexCount, bool textured, const ClipRule& rule) {
    if (!(rule.alphaThreshold < 1.f)) return true;
    if (textured) return false;
    for (int i = 0; i < vertexCount; ++i)
        if (!rule.passes(uint32_t(vertices[i].color.a) << 24)) return false;
    return true;
}

}  // namespace

std::optional<PixelBox> rectangleStencil(const Vertex* vertices, int vertexCount, const int* indices,
                                         int indexCount, bool textured, const ClipRule& rule,
                                         const OutputMapping& mapping) {
    if (rule.inverted || indexCount != 6 || vertexCount < 3 || !vertices || !indices) return std::nullopt;
    if (!opaqueEnough(vertices, vertexCount, textured, rule)) return std::nullopt;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    Vec2 points[6];
    for (int i = 0; i < 6; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) return std::nullopt;
        const Vec2& p = vertices[indices[i]].pos;
        points[i] = {p.x * mapping.scale.x, mapping.flipY - p.y * mapping.scale.y};
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return std::nullopt;
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (!(maxX > minX && maxY > minY)) return std::nullopt;
    // Each triangle takes three corners of the box; together they fill it
    // when the corners they leave out are opposite ones.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int corners = 0;
        for (int i = 3 * t; i < 3 * t + 3; ++i) {
            bool right = points[i].x == maxX, top = points[i].y == maxY;
            if ((!right && points[i].x != minX) || (!top && points[i].y != minY)) return std::nullopt;
            corners |= 1 << (int(right) | int(top) << 1);
        }
        int left = 15 & ~corners;
        if (left == 0 || (left & (left - 1)) != 0) return std::nullopt;
        missing[t] = std::countr_zero(unsigned(left));
    }
    if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
    PixelBox box;
    coveredSpan(minX, maxX, box.x, box.w);
    coveredSpan(minY, maxY, box.y, box.h);
    return box;
}

}  // namespace eng
