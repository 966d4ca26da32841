#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct BoxCase {
    eng::Size output;
    eng::Rect expected;
};

class LetterboxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxTest, PlacesTheDesignsShapeCentredInWholePixels) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(eng::letterbox(c.output, {720.f, 1280.f}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterboxTest,
                         ::testing::Values(
                             // The design's own shape fills the output.
                             BoxCase{{720.f, 1280.f}, {0.f, 0.f, 720.f, 1280.f}},
                             BoxCase{{504.f, 896.f}, {0.f, 0.f, 504.f, 896.f}},
                             // Wide outputs: bars at the sides (an odd leftover goes right).
                             BoxCase{{1280.f, 720.f}, {437.f, 0.f, 405.f, 720.f}},
                             BoxCase{{1366.f, 768.f}, {467.f, 0.f, 432.f, 768.f}},
                             BoxCase{{1000.f, 1000.f}, {218.f, 0.f, 563.f, 1000.f}},
                             // Tall outputs: bars above and below.
                             BoxCase{{720.f, 1600.f}, {0.f, 160.f, 720.f, 1280.f}},
                             BoxCase{{100.f, 1000.f}, {0.f, 411.f, 100.f, 178.f}},
                             // Fractions of a pixel are cut off the output first.
                             BoxCase{{504.9f, 896.9f}, {0.f, 0.f, 504.f, 896.f}},
                             // Nothing to place in.
                             BoxCase{{0.f, 1280.f}, {}}, BoxCase{{0.5f, 100.f}, {}},
                             BoxCase{{std::numeric_limits<float>::infinity(), 100.f}, {}}));

TEST(LetterboxDesign, AnEmptyDesignHasNoBox) {
    EXPECT_EQ(eng::letterbox({720.f, 1280.f}, {0.f, 1280.f}), eng::Rect{});
}

}  // namespace
