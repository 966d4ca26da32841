// Stands in front of a window's renderer and passes a frame on only where
// it differs from the last one passed on: an idle screen then costs neither
// drawing nor presenting, and the window keeps showing the same picture.
// A frame is held until its end and compared command for command with the
// last one. A backend that keeps its picture saves it after the commands
// the two frames share from the start (the backdrop) and later redraws,
// from that picture, only the region where the frames differ; otherwise,
// when the backend's output changed size, or after invalidate() (the
// window lost its contents, a picture is to be read back), the frame is
// drawn whole.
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
    // Frames drawn in part since construction.
    uint64_t framesInPart() const { return inPart_; }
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
    // Commands of the shown frame kept in the backend's backdrop.
    size_t backdropAt_ = 0;
    bool valid_ = false;
    bool lastPassed_ = false;
    uint64_t skipped_ = 0, inPart_ = 0;

    void drawWhole(size_t shared, bool backdropHolds);
    // False when the frame is to be drawn whole.
    bool drawPart(size_t shared, const OutputMapping& mapping, const PixelBox& area);
};

}  // namespace eng
