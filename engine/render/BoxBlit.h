// Copies a picture onto a box along the axes of a 32-bit output, scaled by
// nearest texel, tinted and blended. Which texel lands on an output pixel
// depends only on that pixel and on the box rounded to whole pixels, never
// on the clip, so a picture cut by a clip gives there exactly the pixels the
// whole picture gives; a redraw of part of a frame relies on that. A box
// moved by less than its rounding draws the same pixels.
// Required for: SdlRenderer's pictures on software outputs.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/OutputPixels.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Renderer.h"

namespace eng {

struct BoxCopy {
    PixelBox source;                 // texels of the picture
    float left, top, right, bottom;  // the output box's edges, y down
    bool mirrorX = false;            // the picture's left column lands on the right
    bool mirrorY = false;
    Color4B tint{255, 255, 255, 255};
    BlendMode blend = BlendMode::Alpha;
};

// The output pixels the copy covers: those whose centres lie in the box.
PixelBox coveredPixels(const BoxCopy& copy);

// Draws `copy` of `picture` (straight alpha) onto `out`, inside `clip` only.
// A source box outside the picture draws nothing.
void blitBox(const PictureView& picture, const BoxCopy& copy, PixelPlane& out, const PixelBox& clip);

}  // namespace eng
