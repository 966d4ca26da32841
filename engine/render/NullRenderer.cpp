/*
 * Keeps counts in place of drawing: beginFrame clears the running ones, drawTriangles and the clip
 * calls raise them, and endFrame publishes the frame's figures for the getters.
 */
#include "engine/render/NullRenderer.h"

namespace eng {

void NullRenderer::beginFrame(Color4B) {
    drawCalls_ = 0;
    triangles_ = 0;
    clipDepth_ = 0;
}

void NullRenderer::endFrame() {
    lastDrawCalls_ = drawCalls_;
    lastTriangles_ = triangles_;
    ++frames_;
}

void NullRenderer::drawTriangles(const Texture*, const Vertex*, int vertexCount, const int*, int indexCount,
                                 BlendMode) {
    if (vertexCount <= 0 || indexCount < 3) return;
    ++drawCalls_;
    ++totalDrawCalls_;
    triangles_ += uint32_t(indexCount / 3);
}

void NullRenderer::beginStencil(bool, float) {
    ++clipsBegun_;
    ++clipDepth_;
}

void NullRenderer::beginClipContent() {}

void NullRenderer::endClip() {
    // An endClip without a matching beginStencil leaves the depth at 0.
    if (clipDepth_ > 0) --clipDepth_;
}

bool NullRenderer::readPixels(Image&) { return false; }

}  // namespace eng
