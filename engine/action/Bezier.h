// Cubic Bézier curves for the Bézier moves.
#pragma once

#include "engine/core/Geometry.h"

namespace eng {

// Two control points and the end of a curve that starts at the node.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The point at t of the curve p0 → p3; exactly p0 at t = 0 and p3 at t = 1.
inline Vec2 cubicBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, float t) {
    float u = 1.f - t;
    return p0 * (u * u * u) + c1 * (3.f * u * u * t) + c2 * (3.f * u * t * t) + p3 * (t * t * t);
}

}  // namespace eng
