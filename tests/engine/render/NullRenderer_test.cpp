/*
 * Checks that the renderer without output still keeps honest counts of draws, triangles, clips and
 * frames.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "engine/res/Image.h"

namespace {

TEST(NullRenderer, CountsCallsPerFrameAndHasNoPixels) {
    eng::NullRenderer renderer;
    const eng::Vertex v[3] = {};
    const int idx[6] = {0, 1, 2, 2, 1, 0};
    renderer.beginFrame({});
    renderer.drawTriangles(nullptr, v, 3, idx, 6, eng::BlendMode::Alpha);
    renderer.drawTriangles(nullptr, v, 3, idx, 3, eng::BlendMode::Additive);
    // A call with no vertices counts neither as a draw nor as triangles, leaving 2 calls and 6/3 +
    // 3/3 = 3 triangles.
    renderer.drawTriangles(nullptr, v, 0, idx, 3, eng::BlendMode::Alpha);
    renderer.beginStencil(false, 1.f);
    EXPECT_EQ(renderer.clipDepth(), 1);
    renderer.beginClipContent();
    renderer.endClip();
    // One endClip too many must leave the depth at 0, not take it to -1.
    renderer.endClip();
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCalls(), 2u);
    EXPECT_EQ(renderer.triangles(), 3u);
    EXPECT_EQ(renderer.clipDepth(), 0);
    EXPECT_EQ(renderer.clipsBegun(), 1u);
    EXPECT_EQ(renderer.frames(), 1u);
    eng::Image image;
    EXPECT_FALSE(renderer.readPixels(image));
    EXPECT_EQ(renderer.outputSize(), (eng::Size{720.f, 1280.f}));
}

}  // namespace
