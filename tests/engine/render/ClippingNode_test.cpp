/*
 * Drives a clipping node against a recording renderer and compares the exact sequence of clip and
 * draw events it emits. The fixture's node starts without a stencil; a test adds stencil and
 * content, then passes the node through visit(), which returns the events of that pass. The last
 * test uses a running scene instead, to check that the stencil follows the node's running state.
 */
#include "engine/scene/ClippingNode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Events = std::vector<std::string>;

class ClippingNodeTest : public ogtest::EngineTest {
protected:
    // Clears the recorder first, so a second visit in the same test returns its own events and not
    // those of the earlier one.
    Events visit(eng::Node& node) {
        recorder.events.clear();
        node.visit(recorder, eng::AffineTransform::identity());
        return recorder.events;
    }
    eng::RefPtr<eng::ClippingNode> clip = eng::ClippingNode::create();
    ogtest::RecordingRenderer recorder;
};

TEST_F(ClippingNodeTest, StencilThenContentBetweenClipCalls) {
    clip->setStencil(eng::ColorLayer::create({255, 255, 255, 255}, 10, 10));
    clip->setInverted(true);
    clip->setAlphaThreshold(0.25f);
    clip->addChild(eng::ColorLayer::create({255, 0, 0, 255}));
    // 0.25 has an exact binary form and std::to_string prints six decimals, so the threshold can
    // be compared as text.
    EXPECT_EQ(visit(*clip), (Events{"stencil inverted 0.250000", "draw", "content", "draw", "endclip"}));
}

TEST_F(ClippingNodeTest, WithoutStencilShowsNothingOrEverythingWhenInverted) {
    clip->addChild(eng::ColorLayer::create({255, 0, 0, 255}));
    EXPECT_EQ(visit(*clip), Events{});
    clip->setInverted(true);
    EXPECT_EQ(visit(*clip), Events{"draw"});
    // A stencil that is set but invisible counts as no stencil, so the inverted node still draws
    // its content with no clip calls around it.
    auto hiddenStencil = eng::ColorLayer::create({255, 255, 255, 255});
    hiddenStencil->setVisible(false);
    clip->setStencil(hiddenStencil);
    EXPECT_EQ(visit(*clip), Events{"draw"});
}

TEST_F(ClippingNodeTest, ThresholdIsKeptWithinZeroToOne) {
    // Pairs of input and expected result. NaN must be handled on its own, because comparisons with
    // it are false and a plain clamp would let it through; here it ends as 1.
    const float cases[][2] = {{0.5f, 0.5f}, {-1.f, 0.f}, {3.f, 1.f}, {NAN, 1.f}};
    for (const auto& c : cases) {
        clip->setAlphaThreshold(c[0]);
        EXPECT_EQ(clip->getAlphaThreshold(), c[1]);
    }
}

TEST_F(ClippingNodeTest, StencilEntersAndLeavesTheSceneWithTheNode) {
    auto stencil = eng::Node::create();
    clip->setStencil(stencil);
    auto scene = eng::Scene::create();
    scene->addChild(clip);
    eng::Director::getInstance().runWithScene(scene.get());
    EXPECT_TRUE(stencil->isRunning());
    auto replacement = eng::Node::create();
    // Swapping the stencil while the node runs must stop the old one and start the new one at
    // once.
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(replacement->isRunning());
}

}  // namespace
