/*
 * Integer arithmetic on boxes, and the rounding of edges to whole pixels. Boxes are half open: x +
 * w is the first column outside, so boxes that only touch do not overlap.
 */
#include "engine/render/OutputPixels.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelBox PixelBox::intersect(const PixelBox& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelBox PixelBox::unite(const PixelBox& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool PixelBox::contains(const PixelBox& o) const {
    return o.empty() || (o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h);
}

int roundedEdge(float v) {
    constexpr float kFar = float(1 << 22);
    // Negated so that NaN lands here too, giving the negative limit.
    if (!(std::fabs(v) < kFar)) return v > 0.f ? 1 << 22 : -(1 << 22);
    // Halves go up on both sides of zero: 2.5 gives 3, -2.5 gives -2.
    return int(std::floor(double(v) + 0.5));
}

}  // namespace eng
