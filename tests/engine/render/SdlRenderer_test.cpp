/*
 * Draws small scenes into an offscreen or hidden-window output, reads the pixels back and probes
 * single points whose colour follows from the geometry. Most tests add nodes to a scene with a
 * blue background, render it through the Director and compare probes, so blue means that nothing
 * was drawn there. Others drive the renderer directly, to check the order of frame calls and its
 * handling of bad input. Design coordinates run 720 x 1280 with y up, while image rows count
 * downwards from the top.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/ReleasePool.h"
#include "engine/res/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Color4B;
using eng::Color4F;
using eng::Vec2;

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};

// Allows each channel to be off by a little, since blending and scaling round. The channels are
// promoted to int before subtracting, so a negative difference is not lost.
bool near(Color4B a, Color4B b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

std::string str(Color4B c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// A macro, so that a failure is reported at the line of the probe. The preprocessor splits
// arguments at commas even inside braces, so a colour written out in place needs parentheses
// around it.
#define EXPECT_COLOR(image, x, y, expected)          \
    EXPECT_TRUE(near((image).pixel(x, y), expected)) \
        << "at (" << (x) << "," << (y) << ") got " << str((image).pixel(x, y)) << " want " << str(expected)

// 2 x 2 picture: red, green on the top row; blue, white below.
eng::RefPtr<eng::Texture> quadrantTexture() {
    eng::Image image(2, 2);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kGreen);
    image.setPixel(0, 1, kBlue);
    image.setPixel(1, 1, kWhite);
    return eng::Texture::create(image, "quadrants");
}

// A solid rectangle given by two opposite corners in design coordinates. The clip tests use it as
// their stencil.
eng::RefPtr<eng::DrawNode> box(float x0, float y0, float x1, float y1) {
    auto node = eng::DrawNode::create();
    node->drawSolidRect({x0, y0}, {x1, y1}, Color4F{1.f, 1.f, 1.f, 1.f});
    return node;
}

// Offscreen quarter-size output (180 x 320): 4 design pixels per pixel.
class SdlRenderTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        renderer = eng::SdlRenderer::createOffscreen(180, 320);
        ASSERT_TRUE(renderer);
        scene = eng::Scene::create();
        // Fills the whole output, so a probe outside the tested node has a known colour.
        scene->addChild(eng::ColorLayer::create(kBlue));
        eng::Director::getInstance().runWithScene(scene.get());
    }
    void TearDown() override {
        // Gives up the test's own reference to the scene before the base class's teardown runs.
        scene.reset();
        EngineTest::TearDown();
    }
    // Draws the scene as it stands, without stepping a frame first. The read is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    eng::Image render() {
        eng::Director::getInstance().render(*renderer);
        eng::Image image;
        EXPECT_TRUE(renderer->readPixels(image));
        return image;
    }
    // Design point -> output pixel (y flipped).
    static int px(float x) { return int(x / 4.f); }
    // y 690 gives (1280 - 690) / 4 = 147.5, so row 147. y must be above 0, as y 0 gives row 320,
    // one past the last.
    static int py(float y) { return int((1280.f - y) / 4.f); }

    std::unique_ptr<eng::SdlRenderer> renderer;
    eng::RefPtr<eng::Scene> scene;
};

TEST_F(SdlRenderTest, ColorLayerFillsTheBottomLeftWithYUp) {
    // 360 x 640 design pixels become 90 x 160 output pixels: columns 0 to 89 and rows 160 to 319.
    // The probes at columns 89 and 90 sit on either side of the edge.
    scene->addChild(eng::ColorLayer::create(kRed, 360.f, 640.f));
    eng::Image image = render();
    ASSERT_EQ(image.width(), 180);
    ASSERT_EQ(image.height(), 320);
    EXPECT_COLOR(image, 10, 310, kRed);   // bottom-left quarter
    EXPECT_COLOR(image, 89, 161, kRed);   // its inner corner
    EXPECT_COLOR(image, 90, 310, kBlue);  // right of it
    EXPECT_COLOR(image, 10, 159, kBlue);  // above it
}

// Has no shared scene or renderer, because its test needs an output of another shape.
class SdlRenderFitTest : public ogtest::EngineTest {};

TEST_F(SdlRenderFitTest, StretchesXAndYIndependently) {
    // Here x is scaled by 360 / 720 = 0.5 and y by 320 / 1280 = 0.25. The red layer therefore ends
    // after column 179 and begins at row 160; one common scale would move one of these edges.
    auto renderer = eng::SdlRenderer::createOffscreen(360, 320);
    ASSERT_TRUE(renderer);
    auto scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create(kBlue));
    scene->addChild(eng::ColorLayer::create(kRed, 360.f, 640.f));
    eng::Director::getInstance().runWithScene(scene.get());
    eng::Director::getInstance().render(*renderer);
    eng::Image image;
    ASSERT_TRUE(renderer->readPixels(image));
    EXPECT_COLOR(image, 179, 161, kRed);
    EXPECT_COLOR(image, 180, 161, kBlue);
    EXPECT_COLOR(image, 179, 159, kBlue);
}

// The colours are those expected on screen after the flips, not those in the texture.
struct FlipCase {
    bool flipX, flipY;
    Color4B topLeft, topRight, bottomLeft, bottomRight;
};

class SpriteFlipTest : public SdlRenderTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SpriteFlipTest, QuadrantsLandWhereTheFlipsPutThem) {
    const FlipCase& c = GetParam();
    auto sprite = eng::Sprite::createWithTexture(quadrantTexture());
    sprite->setScale(100.f);  // 200 x 200 design pixels around the centre
    sprite->setPosition(360.f, 640.f);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    scene->addChild(sprite);
    eng::Image image = render();
    // The sprite spans 260 to 460 across and 540 to 740 up, so these four points are the centres
    // of its stretched texels. There even smoothed scaling mixes in no neighbour.
    EXPECT_COLOR(image, px(310), py(690), c.topLeft);
    EXPECT_COLOR(image, px(410), py(690), c.topRight);
    EXPECT_COLOR(image, px(310), py(590), c.bottomLeft);
    EXPECT_COLOR(image, px(410), py(590), c.bottomRight);
    EXPECT_COLOR(image, px(100), py(640), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Flips, SpriteFlipTest,
                         ::testing::Values(FlipCase{false, false, kRed, kGreen, kBlue, kWhite},
                                           FlipCase{true, false, kGreen, kRed, kWhite, kBlue},
                                           FlipCase{false, true, kBlue, kWhite, kRed, kGreen},
                                           FlipCase{true, true, kWhite, kBlue, kGreen, kRed}));

TEST_F(SdlRenderTest, RotatedSpriteTurnsClockwise) {
    auto sprite = eng::Sprite::createWithTexture(quadrantTexture());
    sprite->setScale(100.f);
    sprite->setPosition(360.f, 640.f);
    sprite->setRotation(90.f);
    scene->addChild(sprite);
    eng::Image image = render();
    // Turned a quarter clockwise, the top-left (red) is now top-right.
    EXPECT_COLOR(image, px(410), py(690), kRed);
    // Green moves on from top right to bottom right, and blue from bottom left to top left.
    // Together with red this tells a clockwise turn from a counter-clockwise one, and from a flip.
    EXPECT_COLOR(image, px(410), py(590), kGreen);
    EXPECT_COLOR(image, px(310), py(690), kBlue);
}

TEST_F(SdlRenderTest, OpacityCascadesFromParentToChildren) {
    // Black beneath makes the result easy to work out: white at opacity 128 gives 255 * 128 / 255
    // = 128 in each colour channel. The opacity is set only on the parent, so a child that ignored
    // it would show as pure white.
    scene->addChild(eng::ColorLayer::create({0, 0, 0, 255}));
    auto parent = eng::Node::create();
    parent->setOpacity(128);
    parent->addChild(eng::ColorLayer::create(kWhite, 360.f, 1280.f));
    scene->addChild(parent);
    eng::Image image = render();
    EXPECT_COLOR(image, 10, 10, (Color4B{128, 128, 128, 255}));
    EXPECT_COLOR(image, 170, 10, (Color4B{0, 0, 0, 255}));
}

TEST_F(SdlRenderTest, DrawNodeShapesAppearInTheirColours) {
    auto shapes = eng::DrawNode::create();
    // The blue probes lie 100 from the dot's centre and 60 from the segment's line, well beyond
    // the 40 and 20 given here.
    shapes->drawDot({100.f, 100.f}, 40.f, Color4F{0.f, 1.f, 0.f, 1.f});
    shapes->drawSegment({300.f, 1000.f}, {600.f, 1000.f}, 20.f, Color4F{1.f, 1.f, 0.f, 1.f});
    scene->addChild(shapes);
    eng::Image image = render();
    EXPECT_COLOR(image, px(100), py(100), kGreen);
    EXPECT_COLOR(image, px(200), py(100), kBlue);
    EXPECT_COLOR(image, px(450), py(1000), kYellow);
    EXPECT_COLOR(image, px(450), py(1060), kBlue);
}

struct ClipCase {
    // Becomes the end of the test's name, so it must be unique and made only of letters, digits
    // and underscores.
    const char* name;
    bool inverted;
    Color4B inside, outside;
};

class ClipTest : public SdlRenderTest, public ::testing::WithParamInterface<ClipCase> {};

// The same four points serve both modes, and only the expected colours swap.
TEST_P(ClipTest, ContentShowsOnlyOnItsSideOfTheStencil) {
    const ClipCase& c = GetParam();
    auto clip = eng::ClippingNode::create(box(200.f, 400.f, 520.f, 880.f));
    clip->setInverted(c.inverted);
    clip->addChild(eng::ColorLayer::create(kRed));
    scene->addChild(clip);
    eng::Image image = render();
    EXPECT_COLOR(image, px(360), py(640), c.inside);
    // This is column 51, row 101. The stencil's corner pixel is column 50, row 100, so the probe
    // catches a clip that is more than a pixel too small there.
    EXPECT_COLOR(image, px(204), py(876), c.inside);
    EXPECT_COLOR(image, px(100), py(640), c.outside);
    EXPECT_COLOR(image, px(360), py(1000), c.outside);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipTest,
                         ::testing::Values(ClipCase{"normal", false, kRed, kBlue},
                                           ClipCase{"inverted", true, kBlue, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRenderTest, HalfTransparentContentBlendsAsIfUnclipped) {
    auto clip = eng::ClippingNode::create(box(0.f, 0.f, 720.f, 640.f));
    auto white = eng::ColorLayer::create({255, 255, 255, 128});
    clip->addChild(white);
    scene->addChild(clip);
    eng::Image image = render();
    // White at alpha 128 over blue gives red and green 128 and leaves blue at 255. If the alpha
    // were applied twice, once into a clip target and again on the way back, red would come out
    // near 64.
    EXPECT_COLOR(image, 90, 300, (Color4B{128, 128, 255, 255}));
    EXPECT_COLOR(image, 90, 10, kBlue);
}

// Stencil picture: transparent left half, opaque right half.
eng::RefPtr<eng::Sprite> halfOpaqueStencil() {
    eng::Image image(2, 1, {0, 0, 0, 0});
    image.setPixel(1, 0, kWhite);
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(image));
    // The two texels become 400 x 400 design pixels around the centre: the transparent one covers
    // x 160 to 360 and the opaque one 360 to 560.
    sprite->setScale(200.f, 400.f);
    sprite->setPosition(360.f, 640.f);
    return sprite;
}

// Only the transparent half depends on the threshold. The opaque half shows the content in all
// three cases, and the area outside the picture in none.
struct ThresholdCase {
    float threshold;
    Color4B transparentHalf;
};

class ThresholdTest : public SdlRenderTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, ThresholdOneUsesTheShapeLowerUsesTheAlpha) {
    auto clip = eng::ClippingNode::create(halfOpaqueStencil());
    clip->setAlphaThreshold(GetParam().threshold);
    clip->addChild(eng::ColorLayer::create(kRed));
    scene->addChild(clip);
    eng::Image image = render();
    EXPECT_COLOR(image, px(460), py(640), kRed);
    EXPECT_COLOR(image, px(260), py(640), GetParam().transparentHalf);
    EXPECT_COLOR(image, px(100), py(640), kBlue);
}

// At threshold 1 the alpha is ignored and the picture's whole rectangle lets content through. At 0
// the transparent half still stays hidden, so an alpha equal to the threshold of 0 does not pass.
INSTANTIATE_TEST_SUITE_P(Thresholds, ThresholdTest,
                         ::testing::Values(ThresholdCase{1.f, kRed}, ThresholdCase{0.5f, kBlue},
                                           ThresholdCase{0.f, kBlue}));

// The boxes overlap from x 200 to 400. The probe at 500 lies in the inner box alone, so it would
// turn red if the inner clip replaced the outer one instead of narrowing it.
TEST_F(SdlRenderTest, NestedClipsKeepOnlyTheOverlap) {
    auto outer = eng::ClippingNode::create(box(0.f, 0.f, 400.f, 1280.f));
    auto inner = eng::ClippingNode::create(box(200.f, 0.f, 720.f, 1280.f));
    inner->addChild(eng::ColorLayer::create(kRed));
    outer->addChild(inner);
    scene->addChild(outer);
    eng::Image image = render();
    EXPECT_COLOR(image, px(100), 100, kBlue);
    EXPECT_COLOR(image, px(300), 100, kRed);
    EXPECT_COLOR(image, px(500), 100, kBlue);
}

// A missing stencil counts as an empty shape: nothing lies inside it, and everything lies outside.
// The two nodes take one half of the output each, so neither can cover the other's result.
TEST_F(SdlRenderTest, ClippingWithoutStencilShowsNothingUnlessInverted) {
    auto hidden = eng::ClippingNode::create();
    hidden->addChild(eng::ColorLayer::create(kRed, 360.f, 1280.f));
    auto shown = eng::ClippingNode::create();
    shown->setInverted(true);
    shown->setPositionX(360.f);
    shown->addChild(eng::ColorLayer::create(kGreen, 360.f, 1280.f));
    scene->addChild(hidden);
    scene->addChild(shown);
    eng::Image image = render();
    EXPECT_COLOR(image, 10, 10, kBlue);
    EXPECT_COLOR(image, 170, 10, kGreen);
}

TEST_F(SdlRenderTest, ConsecutiveShapesGoInOneCallAndPicturesSplitThem) {
    for (int i = 0; i < 10; ++i) {
        auto layer = eng::ColorLayer::create(kRed, 20.f, 20.f);
        layer->setPosition(40.f * float(i), 0.f);
        // The z orders 0 and 2 leave a gap, so that the sprite added later at 1 is drawn between
        // the two groups of five.
        scene->addChild(layer, i < 5 ? 0 : 2);
    }
    render();
    EXPECT_EQ(renderer->drawCalls(), 1u);  // background and all ten
    // Eleven rectangles of two triangles each: the background and the ten layers.
    EXPECT_EQ(renderer->triangles(), 22u);

    scene->addChild(eng::Sprite::createWithTexture(quadrantTexture()), 1);
    render();
    // The background with the first five layers, then the sprite, then the last five. The sprite
    // adds two triangles to the 22, and the total of 24 also shows that the counts start afresh
    // with each frame.
    EXPECT_EQ(renderer->drawCalls(), 3u);
    EXPECT_EQ(renderer->triangles(), 24u);
}

TEST_F(SdlRenderTest, SkewedSpriteIsDrawnAsTriangles) {
    auto parent = eng::Node::create();
    // Uneven scaling over a turned child leaves the picture's sides no longer at right angles,
    // which a plain turned copy of a rectangle cannot show.
    parent->setScale(2.f, 0.5f);
    parent->setPosition(360.f, 640.f);
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(eng::Image(64, 64, kGreen)));
    sprite->setRotation(30.f);
    parent->addChild(sprite);
    scene->addChild(parent);
    eng::Image image = render();
    EXPECT_COLOR(image, px(360), py(640), kGreen);
    // The skewed picture reaches about 22 design pixels above its centre, 32 * (cos 30 + sin 30) *
    // 0.5, so a point 80 above is background.
    EXPECT_COLOR(image, px(360), py(720), kBlue);
}

TEST_F(SdlRenderTest, HugeTurnedSpriteStillCoversTheScreen) {
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(eng::Image(64, 64, kGreen)));
    // 64 * 1000 design pixels make a side of 16000 output pixels, so the output is a tiny part of
    // the picture and two opposite corners are enough to probe.
    sprite->setScale(1000.f);
    sprite->setRotation(10.f);
    sprite->setPosition(360.f, 640.f);
    scene->addChild(sprite);
    eng::Image image = render();
    EXPECT_COLOR(image, 0, 0, kGreen);
    EXPECT_COLOR(image, 179, 319, kGreen);
}

TEST_F(SdlRenderTest, NewTextureNeverShowsAFreedOnesPixels) {
    for (Color4B colour : {kRed, kGreen, kYellow}) {
        scene->removeAllChildren();
        // Removing the sprite may leave references waiting in the pool. Draining it before the
        // next texture is made lets the old one go, so the new one can land at the same address.
        // Anything the renderer remembered by address alone would then show the previous colour.
        eng::ReleasePool::instance().drain();
        auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(eng::Image(4, 4, colour)));
        sprite->setScale(100.f);
        sprite->setPosition(360.f, 640.f);
        scene->addChild(sprite);
        eng::Image image = render();
        EXPECT_COLOR(image, 90, 160, colour);
    }
}

// Reading fails both before the first frame and between beginFrame and endFrame. The frame holds
// nothing but its clear colour, so the opposite corners show that beginFrame fills the whole
// output.
TEST_F(SdlRenderTest, ReadPixelsOnlyAfterAFinishedFrame) {
    eng::Image image;
    EXPECT_FALSE(renderer->readPixels(image));
    renderer->beginFrame(kRed);
    EXPECT_FALSE(renderer->readPixels(image));
    renderer->endFrame();
    ASSERT_TRUE(renderer->readPixels(image));
    EXPECT_COLOR(image, 0, 0, kRed);
    EXPECT_COLOR(image, 179, 319, kRed);
}

// Calls the renderer directly, because the bad values have to reach drawTriangles as they are. One
// triangle out of the five calls is expected to be drawn.
TEST_F(SdlRenderTest, BadGeometryIsLeftOutAndTheRestStillDraws) {
    renderer->beginFrame(kBlue);
    const int tri[3] = {0, 1, 2};
    const int outOfRange[3] = {0, 1, 7};
    eng::Vertex nan[3] = {{{NAN, 0.f}, kRed, {}}, {{720.f, 0.f}, kRed, {}}, {{0.f, 1280.f}, kRed, {}}};
    eng::Vertex good[3] = {{{0.f, 0.f}, kGreen, {}}, {{720.f, 0.f}, kGreen, {}}, {{0.f, 1280.f}, kGreen, {}}};
    eng::Vertex far[3] = {{{1e30f, 0.f}, kRed, {}}, {{720.f, 0.f}, kRed, {}}, {{0.f, 1280.f}, kRed, {}}};
    renderer->drawTriangles(nullptr, nan, 3, tri, 3, eng::BlendMode::Alpha);
    renderer->drawTriangles(nullptr, far, 3, tri, 3, eng::BlendMode::Alpha);
    // Index 7 points past the three vertices given. The call after it passes only two indices,
    // which make no whole triangle.
    renderer->drawTriangles(nullptr, good, 3, outOfRange, 3, eng::BlendMode::Alpha);
    renderer->drawTriangles(nullptr, good, 3, tri, 2, eng::BlendMode::Alpha);
    // Neither call has a clip begun before it, and the triangle that follows must still be drawn.
    renderer->endClip();
    renderer->beginClipContent();
    auto texture = eng::Texture::create(eng::Image(2, 2, kGreen));
    // Here the positions are good and only the texture coordinates are out of range or NaN. The
    // triangle is kept, and as all the texels are green, the result does not depend on which of
    // them is sampled.
    eng::Vertex wildUv[3] = {{{0.f, 0.f}, kWhite, {-5.f, 9.f}},
                             {{720.f, 0.f}, kWhite, {NAN, 0.f}},
                             {{0.f, 1280.f}, kWhite, {2.f, -1.f}}};
    renderer->drawTriangles(texture.get(), wildUv, 3, tri, 3, eng::BlendMode::Alpha);
    renderer->endFrame();
    EXPECT_EQ(renderer->triangles(), 1u);
    eng::Image image;
    ASSERT_TRUE(renderer->readPixels(image));
    // This pixel is near the design's origin, where the rejected triangles would also have had
    // area if drawn with their stray vertex pulled in. Green therefore shows both that the last
    // one was drawn and that no red covers it.
    EXPECT_COLOR(image, 5, 315, kGreen);
}

// SDL's dummy video driver gives a window without a display, so the window
// path (frames kept in a texture for reading back) runs headless too.
class SdlWindowTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        // SDL reads this hint when the video subsystem starts, so it must be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // A skip in SetUp leaves out the test body, but TearDown still runs. That is why TearDown
        // checks the window for null.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 180, 320, SDL_WINDOW_HIDDEN);
        if (!window) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        EngineTest::TearDown();
    }
    SDL_Window* window = nullptr;
};

class SdlWindowChoiceTest : public SdlWindowTest,
                            public ::testing::WithParamInterface<eng::RendererChoice> {};

// The dummy driver has no GPU, so every choice ends in software there.
TEST_P(SdlWindowChoiceTest, FinishedFrameStaysReadableAfterItIsShown) {
    // The renderer is a local of the test body, so it is destroyed before TearDown destroys the
    // window it draws to.
    auto renderer = eng::SdlRenderer::createForWindow(window, GetParam());
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->isSoftware());
    EXPECT_EQ(renderer->description(), "software");
    EXPECT_EQ(renderer->outputSize(), (eng::Size{180.f, 320.f}));
    auto scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create(kBlue));
    // The clip covers the left half, columns 0 to 89, so the two probes also show that clipping
    // works on the window path.
    auto clip = eng::ClippingNode::create(box(0.f, 0.f, 360.f, 1280.f));
    clip->addChild(eng::ColorLayer::create(kRed));
    scene->addChild(clip);
    eng::Director::getInstance().runWithScene(scene.get());
    eng::Director::getInstance().render(*renderer);
    eng::Image image;
    ASSERT_TRUE(renderer->readPixels(image));
    EXPECT_COLOR(image, 10, 10, kRed);
    EXPECT_COLOR(image, 170, 10, kBlue);
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, SdlWindowChoiceTest,
                         ::testing::Values(eng::RendererChoice::Automatic, eng::RendererChoice::Software,
                                           eng::RendererChoice::Accelerated));

// A zero or negative side, or a null window, gives back a null pointer, which callers have to
// check before use.
TEST(SdlRendererCreate, RefusesEmptyOutputs) {
    EXPECT_FALSE(eng::SdlRenderer::createOffscreen(0, 10));
    EXPECT_FALSE(eng::SdlRenderer::createOffscreen(10, -1));
    EXPECT_FALSE(eng::SdlRenderer::createForWindow(nullptr));
}

}  // namespace
