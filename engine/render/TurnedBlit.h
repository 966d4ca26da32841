// Copies a picture onto a turned (or mirrored) rectangle of a 32-bit
// output by nearest texel: each output pixel whose centre lies inside takes
// the texel its centre maps back to. That depends on the pixel alone, never
// on the clip, so a cut copy gives there what the whole copy gives.
// Required for: SdlRenderer's turned pictures on software outputs.
#pragma once

#include "engine/render/OutputPixels.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/Renderer.h"

namespace eng {

struct TurnedCopy {
    PixelBox source;  // texels of the picture
    // Output points (y down): where the source's top-left corner lands,
    // and the edges its top row and its left column run along.
    double originX = 0, originY = 0, rowX = 0, rowY = 0, columnX = 0, columnY = 0;
    Color4B tint{255, 255, 255, 255};
    BlendMode blend = BlendMode::Alpha;
};

// Draws `copy` of `picture` (straight alpha) onto `out`, inside `clip` only.
// A source box outside the picture, or a flat rectangle, draws nothing.
void blitTurned(const PictureView& picture, const TurnedCopy& copy, PixelPlane& out, const PixelBox& clip);

}  // namespace eng
