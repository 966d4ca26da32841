// The per-pixel step of clipping on the CPU: where the stencil lets it
// through, the clipped content goes over the background; elsewhere the
// background stays. Kept apart from SDL so it can be tested on plain arrays.
// Required for: SdlRenderer's clipping.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

struct ClipRule {
    bool inverted = false;
    // >= 1: any pixel the stencil drew passes; below: stencil alpha must
    // exceed this fraction of full alpha.
    float alphaThreshold = 1.f;

    bool passes(uint32_t stencilPixel) const;
};

// All pixels are 0xAARRGGBB words. `content` was drawn over transparent
// black, so its colour is premultiplied by its alpha; `background` is
// straight or premultiplied alike (opaque frames are both) and receives the
// result.
void compositeClip(const ClipRule& rule, const uint32_t* stencil, const uint32_t* content,
                   uint32_t* background, size_t count);

}  // namespace eng
