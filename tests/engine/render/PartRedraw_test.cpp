// A software output redrawn in part through UnchangedFrames shows, frame by
// frame, the very pixels of a whole redraw, at a window's size where every
// picture is scaled by a fraction.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SdlRenderer.h"
#include "engine/render/UnchangedFrames.h"
#include "engine/res/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace {

// A picture whose every texel differs from its neighbours, so that any
// shift in sampling shows.
eng::RefPtr<eng::Texture> noisyTexture(int w, int h) {
    // The size comes from the caller and the bytes from a fixed seed, so the same picture is made
    // on each run and a failure repeats.
    eng::Image image(w, h);
    uint32_t seed = 12345;
    for (uint8_t& byte : image.pixels()) {
        seed = seed * 1664525u + 1013904223u;
        // Takes the top byte of the state because the low bits of such a generator repeat after a
        // few steps. The unsigned arithmetic wraps by definition. Alpha bytes are noise as well,
        // so blending with what lies beneath counts too.
        byte = uint8_t(seed >> 24);
    }
    return eng::Texture::create(image, "noise");
}

// One scene is drawn by two renderers of the same size: `whole` directly, `parted` through
// `unchanged`. At 432 x 768 a design pixel is 0.6 of an output pixel, so edges seldom fall on
// whole pixels.
class PartRedrawTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(whole && parted);
        scene->addChild(eng::ColorLayer::create({20, 40, 60, 255}));
        backdrop->setPosition({360.f, 640.f});
        backdrop->setScale(7.f);
        scene->addChild(backdrop);
        // Added between the backdrop and the cover, so that redrawing the mover's area also has to
        // restore a picture below it and one above it.
        scene->addChild(mover);
        // A turned picture under a parent scaled unevenly is skewed.
        squash->setScale(2.1f, 0.7f);
        squash->setPosition({200.f, 900.f});
        squash->addChild(leaning);
        scene->addChild(squash);
        cover->setPosition({500.f, 500.f});
        cover->setScale(3.3f);
        scene->addChild(cover);
        eng::Director::getInstance().runWithScene(scene.get());
    }
    // Runs `frames` frames, each moved on by `step`; the count of frames
    // whose pictures differ.
    int differingFrames(int frames, const std::function<void(int)>& step) {
        int differing = 0;
        eng::Image a, b;
        for (int i = 0; i < frames; ++i) {
            // The step is the only source of change, since stepFrame(0.f) passes no time. Both
            // renders then see the same scene.
            step(i);
            eng::Director::getInstance().stepFrame(0.f);
            eng::Director::getInstance().render(*whole);
            eng::Director::getInstance().render(unchanged);
            // Compares bytes exactly, with no tolerance. A failed read counts as a difference, so
            // it cannot pass for a match.
            if (!whole->readPixels(a) || !parted->readPixels(b) || a.pixels() != b.pixels()) ++differing;
        }
        return differing;
    }

    std::unique_ptr<eng::SdlRenderer> whole = eng::SdlRenderer::createOffscreen(432, 768);
    std::unique_ptr<eng::SdlRenderer> parted = eng::SdlRenderer::createOffscreen(432, 768);
    // Built from `parted`, so it must stay declared after it: members are initialised in this
    // order and destroyed in reverse.
    eng::UnchangedFrames unchanged{*parted};
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    eng::RefPtr<eng::Sprite> backdrop = eng::Sprite::createWithTexture(noisyTexture(97, 173));
    eng::RefPtr<eng::Sprite> mover = eng::Sprite::createWithTexture(noisyTexture(13, 17));
    eng::RefPtr<eng::Sprite> cover = eng::Sprite::createWithTexture(noisyTexture(31, 29));
    eng::RefPtr<eng::Node> squash = eng::Node::create();
    eng::RefPtr<eng::Sprite> leaning = eng::Sprite::createWithTexture(noisyTexture(23, 19));
};

// The cases share one scene and run in order, so a later step undoes what an earlier one left:
// "faded" sets the rotation back to 0 and "mirrored" the opacity to 255.
TEST_F(PartRedrawTest, MovingTurningSkewedMirroredAndFadingPicturesLookAsInAWholeRedraw) {
    struct Case {
        const char* name;
        std::function<void(eng::Sprite&, int)> step;
    };
    const Case cases[] = {
        {"moved by fractions of a pixel, in and out under a scaled picture",
         [](eng::Sprite& s, int i) {
             s.setPosition({300.f + 7.3f * float(i), 420.f + 3.1f * float(i)});
         }},
        {"crept by hundredths of a pixel, scaled by a fraction",
         [](eng::Sprite& s, int i) {
             s.setScale(1.37f);
             // 0.07 design pixels are 0.042 output pixels, so twelve frames together move the
             // picture by less than half a pixel.
             s.setPosition({330.f + 0.07f * float(i), 455.f - 0.05f * float(i)});
         }},
        {"scaled up and down",
         [](eng::Sprite& s, int i) {
             s.setPosition({480.f, 520.f});
             // Grows to 3.96 at frame 8 and drops back to 1 at frame 9, where the area left behind
             // is far larger than the new picture.
             s.setScale(1.f + 0.37f * float(i % 9));
         }},
        {"turned",
         [](eng::Sprite& s, int i) {
             s.setScale(2.5f);
             s.setRotation(11.f * float(i));
         }},
        {"faded",
         [](eng::Sprite& s, int i) {
             s.setRotation(0.f);
             s.setOpacity(uint8_t(255 - 20 * i));
         }},
        {"mirrored and moved by fractions",
         [](eng::Sprite& s, int i) {
             s.setOpacity(255);
             s.setFlippedX(true);
             s.setScale(1.7f);
             s.setPosition({250.f + 5.7f * float(i), 700.f - 2.3f * float(i)});
         }},
        {"skewed, turning under a scaled picture",
         [this](eng::Sprite&, int i) {
             leaning->setRotation(17.f + 13.f * float(i));
             // Through the parent this starts at x 200 + 2.1 * 140 = 494 and y 900 - 0.7 * 520 =
             // 536, which is under the cover.
             leaning->setPosition({140.f + 4.4f * float(i), -520.f});
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(differingFrames(12, [&](int i) { c.step(*mover, i); }), 0) << c.name;
    }
    // Most frames changed only a small part of the output.
    EXPECT_GT(unchanged.framesInPart(), 40u);
}

}  // namespace
