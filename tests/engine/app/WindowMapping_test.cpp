#include "engine/app/WindowMapping.h"

#include <gtest/gtest.h>

namespace {

struct MappingCase {
    eng::Vec2 window;
    eng::Size windowSize;
    eng::Vec2 expected;
};

class WindowMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowMappingTest, MapsWindowPixelsThroughTheLetterboxToDesignPixels) {
    const MappingCase& c = GetParam();
    eng::Vec2 got = eng::windowToDesign(c.window, c.windowSize, {720.f, 1280.f});
    EXPECT_NEAR(got.x, c.expected.x, 1e-2f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMappingTest,
    ::testing::Values(
        // A window of the design's shape: no bars; its top-left is the design's top-left (y up).
        MappingCase{{0.f, 0.f}, {504.f, 896.f}, {0.f, 1280.f}},
        MappingCase{{504.f, 896.f}, {504.f, 896.f}, {720.f, 0.f}},
        MappingCase{{252.f, 448.f}, {504.f, 896.f}, {360.f, 640.f}},
        // 1280 x 720: the picture is 405 x 720 from x = 437, bars left and right.
        MappingCase{{437.f, 0.f}, {1280.f, 720.f}, {0.f, 1280.f}},
        MappingCase{{842.f, 720.f}, {1280.f, 720.f}, {720.f, 0.f}},
        MappingCase{{639.5f, 360.f}, {1280.f, 720.f}, {360.f, 640.f}},
        // A click on a bar lands outside the design area, not on its edge.
        MappingCase{{100.f, 360.f}, {1280.f, 720.f}, {-599.11f, 640.f}},
        MappingCase{{1200.f, 720.f}, {1280.f, 720.f}, {1356.44f, 0.f}},
        // Twice the design's width: 360-pixel bars at the sides, one design pixel a pixel.
        MappingCase{{1080.f, 640.f}, {1440.f, 1280.f}, {720.f, 640.f}},
        MappingCase{{10.f, 640.f}, {1440.f, 1280.f}, {-350.f, 640.f}},
        // Taller than the design: 160-pixel bars above and below.
        MappingCase{{360.f, 160.f}, {720.f, 1600.f}, {360.f, 1280.f}},
        MappingCase{{360.f, 1440.f}, {720.f, 1600.f}, {360.f, 0.f}},
        MappingCase{{360.f, 50.f}, {720.f, 1600.f}, {360.f, 1390.f}},
        // A degenerate window maps to the origin instead of dividing by zero.
        MappingCase{{10.f, 10.f}, {0.f, 896.f}, {0.f, 0.f}}));

}  // namespace
