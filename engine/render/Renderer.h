// What the node tree needs from a drawing backend. Vertices are in design
// pixels (y up); the backend maps the design area onto its output (exact
// fit). Backends: SDL (window or offscreen software surface) and null.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/OutputPixels.h"

namespace eng {

class Texture;
class Image;

struct Vertex {
    Vec2 pos;       // design pixels
    Color4B color;  // multiplied with the texel (or the solid colour)
    Vec2 uv;        // 0..1 texture coordinates, (0,0) = top-left texel
};

enum class BlendMode { Alpha, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Color4B clear) = 0;
    // Shows the frame (window) or finishes it (offscreen).
    virtual void endFrame() = 0;

    // Triangles (3 indices each); `texture` null draws vertex colours only.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;

    // Clipping: everything drawn between beginClipContent and endClip is kept
    // only where the stencil (drawn between beginStencil and
    // beginClipContent) has alpha above `alphaThreshold` (or, inverted, only
    // where it does not). Clips nest.
    virtual void beginStencil(bool inverted, float alphaThreshold) = 0;
    virtual void beginClipContent() = 0;
    virtual void endClip() = 0;

    // Copies the last finished frame into `out` (RGBA, top row first).
    virtual bool readPixels(Image& out) = 0;
    // Output size in real pixels.
    virtual Size outputSize() const = 0;

    // Redrawing part of a frame, for backends whose output keeps its
    // picture: while drawing a frame, saveBackdrop() keeps the picture as
    // drawn so far; beginFrameInside() then starts a frame from that
    // picture inside `region` only (output pixels of the design area), the
    // rest of the output left as the last frame made it; endFrame() ends
    // it, and showParts() shows the regions of the part frames ended since
    // the last show, together. False when the backend cannot, or when
    // nothing was saved yet; `mapping` is how design pixels land.
    virtual bool redrawsInPart(OutputMapping& mapping, PixelBox& area) const {
        (void)mapping;
        (void)area;
        return false;
    }
    virtual void saveBackdrop() {}
    virtual void beginFrameInside(const PixelBox& region) { (void)region; }
    virtual void showParts() {}

    // Frame statistics (draw calls and triangles of the last frame).
    virtual uint32_t drawCalls() const { return 0; }
    virtual uint32_t triangles() const { return 0; }
};

}  // namespace eng
