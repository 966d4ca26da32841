// Recognises a stencil that is one axis-aligned rectangle letting every
// pixel it covers through (a scroll view's box, a panel's frame), so that
// its clip can be the backend's clip rectangle instead of targets read
// back and combined on the CPU.
// Required for: SdlRenderer's clipping.
#pragma once

#include <optional>

#include "engine/render/ClipComposite.h"
#include "engine/render/OutputPixels.h"
#include "engine/render/Renderer.h"

namespace eng {

// The output pixels the draw would cover (as SDL's software renderer
// fills such a box), when it is two triangles making
// one rectangle along the axes whose every pixel passes `rule` not
// inverted: a threshold of 1 passes the whole shape, a lower one only an
// untextured shape whose vertices are all more opaque than it.
std::optional<PixelBox> rectangleStencil(const Vertex* vertices, int vertexCount, const int* indices,
                                         int indexCount, bool textured, const ClipRule& rule,
                                         const OutputMapping& mapping);

}  // namespace eng
