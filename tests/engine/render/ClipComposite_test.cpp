/*
 * Checks how clipped content is laid over a background, pixel by pixel. The rule first decides
 * from the stencil's alpha whether a pixel passes, then premultiplied content is blended over the
 * background in place.
 */
#include "engine/render/ClipComposite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::ClipRule;

struct RuleCase {
    bool inverted;
    float threshold;
    uint32_t stencilAlpha;
    bool passes;
};

class ClipRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ClipRuleTest, PassesByAlphaAndInversion) {
    const RuleCase& c = GetParam();
    ClipRule rule{c.inverted, c.threshold};
    // Moves the alpha to the top byte of the pixel and leaves the colour at zero, so only alpha
    // can decide.
    EXPECT_EQ(rule.passes(c.stencilAlpha << 24), c.passes);
}

// At threshold 0.5 the cut falls between alpha 127 (0.498) and 128 (0.502). At threshold 1 an
// alpha of 1 is already enough.
INSTANTIATE_TEST_SUITE_P(Cases, ClipRuleTest,
                         ::testing::Values(RuleCase{false, 1.f, 0, false}, RuleCase{false, 1.f, 1, true},
                                           RuleCase{true, 1.f, 0, true}, RuleCase{true, 1.f, 255, false},
                                           RuleCase{false, 0.5f, 127, false},
                                           RuleCase{false, 0.5f, 128, true}, RuleCase{true, 0.5f, 128, false},
                                           RuleCase{false, 0.f, 1, true}, RuleCase{false, 0.f, 0, false},
                                           RuleCase{false, NAN, 1, true}, RuleCase{false, -2.f, 0, true}));

TEST(CompositeClip, OpaqueContentReplacesBackgroundOnlyWherePassing) {
    uint32_t stencil[3] = {0xff000000u, 0, 0xff000000u};
    uint32_t content[3] = {0xffff0000u, 0xffff0000u, 0};
    uint32_t background[3] = {0xff0000ffu, 0xff0000ffu, 0xff0000ffu};
    eng::compositeClip(ClipRule{}, stencil, content, background, 3);
    EXPECT_EQ(background[0], 0xffff0000u);
    EXPECT_EQ(background[1], 0xff0000ffu);  // stencil empty there
    EXPECT_EQ(background[2], 0xff0000ffu);  // no content there
}

TEST(CompositeClip, HalfTransparentContentMixesLikeDrawingDirectly) {
    // White at alpha 128 drawn over transparent black is stored premultiplied.
    uint32_t stencil[1] = {0xff000000u};
    // The colour stays 0x80, since black adds nothing, and the alpha becomes 0x80 + 0x7f = 0xff.
    uint32_t content[1] = {0x80808080u};
    uint32_t background[1] = {0xff000000u};
    eng::compositeClip(ClipRule{}, stencil, content, background, 1);
    EXPECT_EQ(background[0], 0xff808080u);
}

TEST(CompositeClip, AdditiveContentWithoutAlphaStillAdds) {
    uint32_t stencil[1] = {0xff000000u};
    // With alpha 0 the background keeps its full weight: red is 0x40 + 0xd0 = 0x110, held at 0xff.
    // Skipping content whose alpha is zero would lose this light.
    uint32_t content[1] = {0x00400000u};
    uint32_t background[1] = {0xffd00000u};
    eng::compositeClip(ClipRule{}, stencil, content, background, 1);
    EXPECT_EQ(background[0], 0xffff0000u);  // saturates, never wraps
}

}  // namespace
