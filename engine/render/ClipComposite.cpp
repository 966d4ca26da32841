/*
 * Chooses for each pixel whether the stencil lets content through, then blends that content into
 * the background array in place using integer arithmetic.
 */
#include "engine/render/ClipComposite.h"

#include <cmath>

namespace eng {

namespace {

// Premultiplied "over": content + background * (1 - content alpha).
uint32_t over(uint32_t content, uint32_t background) {
    uint32_t keep = 255u - (content >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t c = (content >> shift) & 0xffu;
        uint32_t b = (background >> shift) & 0xffu;
        // Adding 127 rounds the division to nearest: b 255 with keep 127 gives 32512 / 255 = 127,
        // so c 128 ends at 255.
        uint32_t v = c + (b * keep + 127u) / 255u;
        out |= (v > 255u ? 255u : v) << shift;
    }
    return out;
}

}  // namespace

bool ClipRule::passes(uint32_t stencilPixel) const {
    uint32_t alpha = stencilPixel >> 24;
    bool drawn;
    if (!(alphaThreshold < 1.f)) {
        drawn = alpha > 0;
    } else {
        // A threshold of 0.5 floors to 127, so alpha 128 is the first that passes.
        float cutoff = std::floor(alphaThreshold * 255.f);
        drawn = float(alpha) > cutoff;
    }
    return drawn != inverted;
}

void compositeClip(const ClipRule& rule, const uint32_t* stencil, const uint32_t* content,
                   uint32_t* background, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (content[i] != 0 && rule.passes(stencil[i])) background[i] = over(content[i], background[i]);
    }
}

}  // namespace eng
