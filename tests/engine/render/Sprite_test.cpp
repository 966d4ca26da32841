#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/res/SpriteFrameCache.h"
#include "engine/res/Texture.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Rect;
using eng::Size;
using eng::Vec2;

// Quad corners in draw order: bottom-left, bottom-right, top-left, top-right.
enum Corner { BL, BR, TL, TR };

class SpriteTest : public ogtest::EngineTest {
protected:
    const ogtest::RecordingRenderer::Draw& drawn(eng::Sprite& sprite) {
        recorder.draws.clear();
        sprite.draw(recorder, eng::AffineTransform::identity());
        EXPECT_EQ(recorder.draws.size(), 1u);
        return recorder.draws.back();
    }
    eng::RefPtr<eng::Texture> texture = eng::Texture::create(eng::Image(100, 100), "atlas");
    ogtest::RecordingRenderer recorder;
};

void expectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(SpriteTest, WholeTextureFillsTheContentBox) {
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::create(eng::Image(64, 32)));
    EXPECT_EQ(sprite->getContentSize(), (Size{64.f, 32.f}));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    const auto& d = drawn(*sprite);
    ASSERT_EQ(d.vertices.size(), 4u);
    EXPECT_EQ(d.indices.size(), 6u);
    expectVec(d.vertices[BL].pos, {0.f, 0.f});
    expectVec(d.vertices[TR].pos, {64.f, 32.f});
    // The bottom-left corner has v = 1, because v counts from the top of the picture.
    expectVec(d.vertices[BL].uv, {0.f, 1.f});
    expectVec(d.vertices[TR].uv, {1.f, 0.f});
}

TEST_F(SpriteTest, TrimmedFrameSitsAtItsOffsetAndMirrorsWithFlip) {
    // A 30 x 40 picture trimmed out of a 50 x 60 original, with its centre moved by (5, -3). The
    // content size stays that of the original.
    auto frame = eng::SpriteFrame::create(texture, Rect(10, 20, 30, 40), false, {5.f, -3.f}, {50.f, 60.f});
    auto sprite = eng::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), (Size{50.f, 60.f}));
    // Left edge (50 - 30) / 2 + 5 = 15, bottom edge (60 - 40) / 2 - 3 = 7.
    expectVec(drawn(*sprite).vertices[BL].pos, {15.f, 7.f});
    expectVec(drawn(*sprite).vertices[TR].uv, {0.4f, 0.2f});

    sprite->setFlippedX(true);
    const auto& flipped = drawn(*sprite);
    // Flipping mirrors the trimmed picture inside the whole box, so the x offset changes sign: 10
    // - 5 = 5. The left corner now reads the region's right edge, u = 0.4.
    expectVec(flipped.vertices[BL].pos, {5.f, 7.f});
    expectVec(flipped.vertices[BL].uv, {0.4f, 0.6f});
    sprite->setFlippedY(true);
    // The y offset changes sign in the same way: 10 + 3 = 13.
    expectVec(drawn(*sprite).vertices[BL].pos, {5.f, 13.f});
}

TEST_F(SpriteTest, RotatedFrameReadsThePictureTurnedBack) {
    // Upright 30 x 40, stored turned clockwise in a 40 x 30 region at (10, 20).
    auto frame = eng::SpriteFrame::create(texture, Rect(10, 20, 30, 40), true);
    auto sprite = eng::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), (Size{30.f, 40.f}));
    const auto& d = drawn(*sprite);
    expectVec(d.vertices[TR].pos, {30.f, 40.f});
    // After the clockwise turn the upright top-left corner is stored at the region's top right,
    // (50, 20), which gives (0.5, 0.2).
    expectVec(d.vertices[TL].uv, {0.5f, 0.2f});
    expectVec(d.vertices[TR].uv, {0.5f, 0.5f});
    expectVec(d.vertices[BL].uv, {0.1f, 0.2f});
    expectVec(d.vertices[BR].uv, {0.1f, 0.5f});
}

// The four ways to miss a picture still return a sprite, so callers needn't check for null. It has
// no texture or frame and skips drawing.
TEST_F(SpriteTest, MissingPicturesGiveASpriteThatDrawsNothing) {
    for (auto sprite :
         {eng::Sprite::create("no/such/picture.png"), eng::Sprite::createWithSpriteFrameName("nope"),
          eng::Sprite::createWithSpriteFrame(nullptr), eng::Sprite::createWithTexture(nullptr)}) {
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
        sprite->draw(recorder, eng::AffineTransform::identity());
    }
    EXPECT_TRUE(recorder.draws.empty());
}

TEST_F(SpriteTest, UnknownFrameNameKeepsThePictureOnShow) {
    auto frame = eng::SpriteFrame::create(texture, Rect(0, 0, 10, 10));
    eng::SpriteFrameCache::getInstance().addSpriteFrame(frame, "known.png");
    auto sprite = eng::Sprite::createWithSpriteFrameName("known.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
    // A failed lookup leaves the current frame in place, so the sprite doesn't go blank.
    sprite->setSpriteFrame("unknown.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
}

TEST_F(SpriteTest, TextureRectSetsContentSizeAndDropsTheFrame) {
    auto sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::create(texture));
    // Setting a rect replaces the frame by one that covers just this region. Its bottom-left
    // corner is at (50, 25) in the texture, hence (0.5, 0.25).
    sprite->setTextureRect(Rect(50, 0, 50, 25));
    EXPECT_EQ(sprite->getContentSize(), (Size{50.f, 25.f}));
    auto frame = sprite->getSpriteFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->rect(), Rect(50, 0, 50, 25));
    expectVec(drawn(*sprite).vertices[BL].uv, {0.5f, 0.25f});
}

TEST_F(SpriteTest, VerticesCarryDisplayedColourOpacityAndWorldTransform) {
    auto parent = eng::Node::create();
    // The parent's opacity must reach the sprite's vertex alpha even though the sprite is drawn
    // directly and the parent isn't visited.
    parent->setOpacity(128);
    auto sprite = eng::Sprite::createWithTexture(texture, Rect(0, 0, 10, 10));
    sprite->setColor({255, 0, 100});
    parent->addChild(sprite);
    sprite->setBlendMode(eng::BlendMode::Additive);
    recorder.draws.clear();
    eng::AffineTransform world;
    // The translation is added to the 10 x 10 quad, so its top-right corner lands at (110, 17).
    world.tx = 100.f;
    world.ty = 7.f;
    sprite->draw(recorder, world);
    ASSERT_EQ(recorder.draws.size(), 1u);
    const auto& d = recorder.draws.back();
    EXPECT_EQ(d.vertices[TR].color, (eng::Color4B{255, 0, 100, 128}));
    expectVec(d.vertices[TR].pos, {110.f, 17.f});
    EXPECT_EQ(d.blend, eng::BlendMode::Additive);
    EXPECT_EQ(d.texture, texture.get());
}

}  // namespace
