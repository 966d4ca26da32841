#include "engine/render/UnchangedFrames.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/NullRenderer.h"
#include "engine/res/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

eng::RefPtr<eng::Texture> plainTexture(eng::Color4B color) {
    return eng::Texture::create(eng::Image(4, 4, color), "plain");
}

// A scene with a layer, a sprite and a clipped box: every kind of command.
struct Tree {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::RefPtr<eng::ColorLayer> layer = eng::ColorLayer::create({0, 0, 80, 255});
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithTexture(plainTexture({255, 0, 0, 255}));
    eng::RefPtr<eng::DrawNode> box = eng::DrawNode::create();
    eng::RefPtr<eng::ClippingNode> clip = eng::ClippingNode::create(box);

    Tree() {
        box->drawSolidRect({0.f, 0.f}, {100.f, 100.f}, {1.f, 1.f, 1.f, 1.f});
        sprite->setPosition({200.f, 300.f});
        clip->addChild(eng::ColorLayer::create({0, 255, 0, 255}));
        scene->addChild(layer);
        scene->addChild(sprite);
        scene->addChild(clip);
        // Replaces the scene of the case before, at once.
        eng::Director::getInstance().runWithScene(scene.get());
        eng::Director::getInstance().stepFrame(0.f);
    }
};

class UnchangedFramesTest : public ogtest::EngineTest {
protected:
    void render() { eng::Director::getInstance().render(frames); }
    Tree tree;
    eng::NullRenderer backend;
    eng::UnchangedFrames frames{backend};
};

TEST_F(UnchangedFramesTest, TheFirstFrameIsPassedOnAndTheSameOneAgainIsNot) {
    render();
    EXPECT_TRUE(frames.lastFramePassed());
    EXPECT_GT(frames.drawCalls(), 0u);
    for (int i = 0; i < 3; ++i) render();
    EXPECT_EQ(backend.frames(), 1u);
    EXPECT_EQ(frames.framesSkipped(), 3u);
    EXPECT_FALSE(frames.lastFramePassed());
    EXPECT_EQ(frames.drawCalls(), 0u);
}

TEST_F(UnchangedFramesTest, AnyChangeToWhatIsDrawnPassesTheFrameOn) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        bool passed;
    };
    const Case cases[] = {
        {"nothing", [](Tree&) {}, false},
        {"a node set where it already is",
         [](Tree& t) {
             t.sprite->setPosition({200.f, 300.f});
         },
         false},
        {"a sprite moved by a tenth of a pixel",
         [](Tree& t) {
             t.sprite->setPosition({200.1f, 300.f});
         },
         true},
        {"a faded layer", [](Tree& t) { t.layer->setOpacity(200); }, true},
        {"another picture of the same size",
         [](Tree& t) {
             t.sprite->setTexture(plainTexture({255, 0, 0, 255}));
         },
         true},
        {"additive blending", [](Tree& t) { t.sprite->setBlendMode(eng::BlendMode::Additive); }, true},
        {"a hidden node", [](Tree& t) { t.sprite->setVisible(false); }, true},
        {"an inverted clip", [](Tree& t) { t.clip->setInverted(true); }, true},
        {"a clip threshold", [](Tree& t) { t.clip->setAlphaThreshold(0.5f); }, true},
        {"a new node",
         [](Tree& t) {
             t.scene->addChild(eng::ColorLayer::create({9, 9, 9, 255}));
         },
         true},
    };
    for (const Case& c : cases) {
        Tree tree;
        eng::NullRenderer backend;
        eng::UnchangedFrames frames(backend);
        eng::Director::getInstance().render(frames);
        c.change(tree);
        eng::Director::getInstance().render(frames);
        EXPECT_EQ(frames.lastFramePassed(), c.passed) << c.name;
        EXPECT_EQ(backend.frames(), c.passed ? 2u : 1u) << c.name;
    }
}

TEST_F(UnchangedFramesTest, AnInvalidatedFrameIsPassedOnOnce) {
    render();
    frames.invalidate();
    render();
    render();
    EXPECT_EQ(backend.frames(), 2u);
}

TEST_F(UnchangedFramesTest, TheReplayedFrameIsTheFrameAsDrawn) {
    eng::NullRenderer direct;
    eng::Director::getInstance().render(direct);
    render();
    EXPECT_EQ(backend.totalDrawCalls(), direct.totalDrawCalls());
    EXPECT_EQ(backend.triangles(), direct.triangles());
    EXPECT_EQ(backend.clipsBegun(), direct.clipsBegun());
    EXPECT_EQ(backend.clipDepth(), 0);
}

// A backend whose output can be resized, as a window's can.
class ResizableBackend : public eng::Renderer {
public:
    void beginFrame(eng::Color4B) override { ++frames; }
    void endFrame() override {}
    void drawTriangles(const eng::Texture*, const eng::Vertex*, int, const int*, int,
                       eng::BlendMode) override {}
    void beginStencil(bool, float) override {}
    void beginClipContent() override {}
    void endClip() override {}
    bool readPixels(eng::Image&) override { return false; }
    eng::Size outputSize() const override { return size; }
    eng::Size size{432.f, 768.f};
    int frames = 0;
};

TEST_F(UnchangedFramesTest, AResizedOutputGetsTheSameFrameAgain) {
    ResizableBackend window;
    eng::UnchangedFrames onWindow(window);
    eng::Director::getInstance().render(onWindow);
    window.size = {405.f, 720.f};
    eng::Director::getInstance().render(onWindow);
    eng::Director::getInstance().render(onWindow);
    EXPECT_EQ(window.frames, 2);
}

}  // namespace
