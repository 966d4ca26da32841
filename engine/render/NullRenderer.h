// A backend that draws nothing: headless runs that need no pictures, and
// tests that check what the node tree asks to draw.
#pragma once

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer final : public Renderer {
public:
    // `output` is what outputSize() reports (design pixels by default).
    explicit NullRenderer(Size output = {720.f, 1280.f}) : output_(output) {}

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void beginStencil(bool inverted, float alphaThreshold) override;
    void beginClipContent() override;
    void endClip() override;
    // Always false: there are no pixels.
    bool readPixels(Image& out) override;
    Size outputSize() const override { return output_; }

    uint32_t drawCalls() const override { return lastDrawCalls_; }
    uint32_t triangles() const override { return lastTriangles_; }

    // Running totals since construction.
    uint64_t frames() const { return frames_; }
    uint64_t totalDrawCalls() const { return totalDrawCalls_; }
    uint64_t clipsBegun() const { return clipsBegun_; }
    // Clips begun and not yet ended.
    int clipDepth() const { return clipDepth_; }

private:
    Size output_;
    uint32_t drawCalls_ = 0;
    uint32_t triangles_ = 0;
    uint32_t lastDrawCalls_ = 0;
    uint32_t lastTriangles_ = 0;
    uint64_t frames_ = 0;
    uint64_t totalDrawCalls_ = 0;
    uint64_t clipsBegun_ = 0;
    int clipDepth_ = 0;
};

}  // namespace eng
