#include "engine/app/WindowMapping.h"

#include <gtest/gtest.h>

namespace {

struct MappingCase {
    eng::Vec2 window;
    eng::Size windowSize;
    eng::Vec2 expected;
};

class WindowMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowMappingTest, MapsWindowPixelsToDesignPixels) {
    const MappingCase& c = GetParam();
    eng::Vec2 got = eng::windowToDesign(c.window, c.windowSize, {720.f, 1280.f});
    EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowMappingTest,
                         ::testing::Values(
                             // Top-left of the window is the design's top-left (y up).
                             MappingCase{{0.f, 0.f}, {504.f, 896.f}, {0.f, 1280.f}},
                             MappingCase{{504.f, 896.f}, {504.f, 896.f}, {720.f, 0.f}},
                             MappingCase{{252.f, 448.f}, {504.f, 896.f}, {360.f, 640.f}},
                             // Exact fit: a wide window stretches x and y independently.
                             MappingCase{{1000.f, 250.f}, {2000.f, 1000.f}, {360.f, 960.f}},
                             // A degenerate window maps to the origin instead of dividing by zero.
                             MappingCase{{10.f, 10.f}, {0.f, 896.f}, {0.f, 0.f}}));

}  // namespace
