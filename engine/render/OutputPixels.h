// Boxes of real output pixels (y down, relative to the design area) and
// the mapping from design pixels onto them.
// Required for: the backends' clipping and redrawing part of a frame.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    PixelBox intersect(const PixelBox& other) const;
    // The smallest box holding both (an empty box adds nothing).
    PixelBox unite(const PixelBox& other) const;
    bool contains(const PixelBox& other) const;
    bool overlaps(const PixelBox& other) const { return !intersect(other).empty(); }
    bool operator==(const PixelBox&) const = default;
};

// Design pixels to output pixels: x * scale.x, flipY - y * scale.y.
struct OutputMapping {
    Vec2 scale{1.f, 1.f};
    float flipY = 0.f;
    // The backend draws a picture whose rows run along x from its corners
    // rounded to whole pixels (see roundedEdge), so corners that round
    // alike draw alike.
    bool snapsPictures = false;
    bool operator==(const OutputMapping& o) const {
        return scale.x == o.scale.x && scale.y == o.scale.y && flipY == o.flipY &&
               snapsPictures == o.snapsPictures;
    }
};

// Pixels a backend may draw past a box's or a turned picture's outline,
// rounding it.
constexpr int kRoundingMargin = 2;

// An edge rounded to whole pixels: the first pixel whose centre lies past it.
int roundedEdge(float v);

}  // namespace eng
