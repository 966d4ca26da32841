/*
 * Fits the design's shape into the output, filling one side and centring the other.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rect letterbox(Size output, Size design) {
    float outW = std::isfinite(output.width) ? std::floor(output.width) : 0.f;
    float outH = std::isfinite(output.height) ? std::floor(output.height) : 0.f;
    // NaN and infinite output sizes became 0 above and end here.
    if (!(outW >= 1.f && outH >= 1.f && design.width > 0.f && design.height > 0.f)) return {};
    float width = outW, height = outH;
    // Cross products: an output of exactly the design's shape stays whole.
    if (outW * design.height <= outH * design.width)
        height = std::max(1.f, std::round(outW * design.height / design.width));
    else
        width = std::max(1.f, std::round(outH * design.width / design.height));
    // A 1000 x 1000 output with a 720 x 1280 design gives width 563 at x 218, the odd spare pixel
    // going right.
    return {std::floor((outW - width) / 2.f), std::floor((outH - height) / 2.f), width, height};
}

}  // namespace eng
