// Stands in front of a window's renderer and passes a frame on only when it
// differs from the last one passed on: an idle screen then costs neither
// drawing nor presenting, and the window keeps showing the same picture.
// A frame is held until its end, compared command for command with the
// last one, and replayed into the backend when anything differs, when the
// backend's output changed size, or after invalidate() (the window lost
// its contents, a picture is to be read back).
// PENDING(partial redraw): a changed frame is drawn whole. Drawing only
// the changed rectangles through the clip rectangle would move the samples
// of SDL's scaled copies where the rectangle cuts them, so it needs
// copies cut to match before it can give the full frame's pixels.
// Required for: the windowed loop.
#pragma once

#include <cstdint>

#include "engine/render/FrameRecord.h"
#include "engine/render/Renderer.h"

namespace eng {

class UnchangedFrames final : public Renderer {
public:
    explicit UnchangedFrames(Renderer& inner) : inner_(inner) {}

    // The next frame is passed on whatever it holds.
    void invalidate() { valid_ = false; }
    // Frames left out since construction.
    uint64_t framesSkipped() const { return skipped_; }
    // Whether the last frame was passed on.
    bool lastFramePassed() const { return lastPassed_; }

    void beginFrame(Color4B clear) override { current_.begin(clear); }
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override {
        current_.addTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
    }
    void beginStencil(bool inverted, float alphaThreshold) override {
        current_.addBeginStencil(inverted, alphaThreshold);
    }
    void beginClipContent() override { current_.addBeginClipContent(); }
    void endClip() override { current_.addEndClip(); }
    bool readPixels(Image& out) override { return inner_.readPixels(out); }
    Size outputSize() const override { return inner_.outputSize(); }
    // Nothing was drawn for a frame left out.
    uint32_t drawCalls() const override { return lastPassed_ ? inner_.drawCalls() : 0; }
    uint32_t triangles() const override { return lastPassed_ ? inner_.triangles() : 0; }

private:
    Renderer& inner_;
    FrameRecord current_, shown_;
    Size shownSize_;
    bool valid_ = false;
    bool lastPassed_ = false;
    uint64_t skipped_ = 0;
};

}  // namespace eng
