// A rectangular clip goes through SDL's clip rectangle; the picture must be
// the one the stencil targets give, pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/res/Image.h"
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
using eng::Vec2;

constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

struct Box {
    float x0, y0, x1, y1;
};

eng::RefPtr<eng::DrawNode> solid(const Box& b) {
    auto node = eng::DrawNode::create();
    node->drawSolidRect({b.x0, b.y0}, {b.x1, b.y1}, {1.f, 1.f, 1.f, 1.f});
    return node;
}

// The box as the stencil: solid, a rectangle; or, with `asPicture`, an
// opaque picture stretched over it with an alpha threshold, which goes
// through the stencil targets.
eng::RefPtr<eng::Node> stencilOf(const Box& b, bool asPicture) {
    if (!asPicture) return solid(b);
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(eng::Image(1, 1, kWhite), "white"));
    sprite->setAnchorPoint({0.f, 0.f});
    sprite->setPosition({b.x0, b.y0});
    sprite->setScale(b.x1 - b.x0, b.y1 - b.y0);
    return sprite;
}

// 360 x 360, squares of 20, drawn at its own size.
eng::RefPtr<eng::Sprite> checkerSprite() {
    eng::Image image(360, 360);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 360; ++x)
            image.setPixel(x, y, (x / 20 + y / 20) % 2 ? kGreen : Color4B{255, 255, 0, 255});
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(image, "checker"));
    sprite->setPosition({360.f, 640.f});
    return sprite;
}

// Where two pictures of one size first differ, or "" when they do not.
std::string firstDifference(const eng::Image& a, const eng::Image& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color4B p = a.pixel(x, y), q = b.pixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p.r) +
                       "," + std::to_string(p.g) + "," + std::to_string(p.b) + " against " +
                       std::to_string(q.r) + "," + std::to_string(q.g) + "," + std::to_string(q.b);
        }
    return {};
}

struct Drawn {
    eng::Image image;
    uint32_t drawCalls = 0;
};

// A scene clipped to `b` (a red layer, and a picture across the edge when
// asked), drawn at `w` x `h`.
Drawn draw(const Box& b, bool viaTargets, int w, int h, bool picture) {
    auto renderer = eng::SdlRenderer::createOffscreen(w, h);
    auto scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create(kBlue));
    auto clip = eng::ClippingNode::create(stencilOf(b, viaTargets));
    if (viaTargets) clip->setAlphaThreshold(0.5f);
    clip->addChild(eng::ColorLayer::create(kRed));
    if (picture) clip->addChild(checkerSprite());
    scene->addChild(clip);
    eng::Director::getInstance().runWithScene(scene.get());
    eng::Director::getInstance().stepFrame(0.f);
    eng::Director::getInstance().render(*renderer);
    Drawn out;
    renderer->readPixels(out.image);
    out.drawCalls = renderer->drawCalls();
    return out;
}

class ClipRectangleTest : public ogtest::EngineTest {};

// Pictures only where they are not scaled (as in headless screenshots):
// SDL moves a scaled copy's samples by up to a texel where the clip
// rectangle cuts it. The reference stencil is a picture copy, which fills
// nothing for a box under a pixel wide where a solid box fills one, so
// every box here is wider.
TEST_F(ClipRectangleTest, GivesThePictureTheStencilTargetsGive) {
    struct Case {
        Box box;
        int w, h;
        bool picture;
    };
    const Case cases[] = {
        {{0.f, 0.f, 720.f, 1280.f}, 180, 320, false},
        {{100.f, 200.f, 500.f, 900.f}, 180, 320, false},
        {{101.3f, 203.7f, 498.2f, 901.9f}, 180, 320, false},
        {{101.3f, 203.7f, 498.2f, 901.9f}, 432, 768, false},
        {{-50.f, 1000.f, 300.f, 1500.f}, 432, 768, false},
        {{333.3f, 333.3f, 340.1f, 339.9f}, 432, 768, false},
        {{12.5f, 7.5f, 707.5f, 1272.5f}, 405, 720, false},
        {{100.f, 200.f, 500.f, 900.f}, 720, 1280, true},
        {{101.3f, 203.7f, 498.2f, 901.9f}, 720, 1280, true},
    };
    for (const Case& c : cases) {
        std::string name = std::to_string(c.box.x0) + "," + std::to_string(c.box.y0) + " at " +
                           std::to_string(c.w) + "x" + std::to_string(c.h);
        Drawn direct = draw(c.box, false, c.w, c.h, c.picture);
        Drawn viaTargets = draw(c.box, true, c.w, c.h, c.picture);
        ASSERT_EQ(direct.image.width(), c.w) << name;
        EXPECT_EQ(firstDifference(direct.image, viaTargets.image), "") << name;
        // The rectangle draws no stencil and writes nothing back.
        EXPECT_LT(direct.drawCalls, viaTargets.drawCalls) << name;
    }
}

TEST_F(ClipRectangleTest, NestedRectanglesAndAShapeInsideOneKeepOnlyTheOverlap) {
    auto renderer = eng::SdlRenderer::createOffscreen(180, 320);
    auto scene = eng::Scene::create();
    scene->addChild(eng::ColorLayer::create(kBlue));
    auto outer = eng::ClippingNode::create(solid({0.f, 0.f, 400.f, 1280.f}));
    auto inner = eng::ClippingNode::create(solid({200.f, 0.f, 720.f, 1280.f}));
    auto dot = eng::DrawNode::create();
    dot->drawSolidCircle({400.f, 1000.f}, 100.f, {1.f, 1.f, 1.f, 1.f});
    auto round = eng::ClippingNode::create(dot);
    inner->addChild(eng::ColorLayer::create(kRed));
    round->addChild(eng::ColorLayer::create(kGreen));
    inner->addChild(round);
    outer->addChild(inner);
    scene->addChild(outer);
    eng::Director::getInstance().runWithScene(scene.get());
    eng::Director::getInstance().stepFrame(0.f);
    eng::Director::getInstance().render(*renderer);
    eng::Image image;
    ASSERT_TRUE(renderer->readPixels(image));
    struct Probe {
        Vec2 design;
        Color4B expected;
    };
    const Probe probes[] = {
        {{100.f, 100.f}, kBlue},    // left of the inner box
        {{300.f, 100.f}, kRed},     // in both boxes
        {{500.f, 100.f}, kBlue},    // right of the outer box
        {{380.f, 1000.f}, kGreen},  // the circle, inside both boxes
        {{420.f, 1000.f}, kBlue},   // the circle, outside the outer box
    };
    for (const Probe& p : probes) {
        int x = int(p.design.x / 4.f), y = int((1280.f - p.design.y) / 4.f);
        EXPECT_EQ(image.pixel(x, y), p.expected) << p.design.x << "," << p.design.y;
    }
}

}  // namespace
