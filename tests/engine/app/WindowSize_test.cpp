/*
 * Runs chooseWindowSize over a table in which only the usable display area and the remembered size
 * vary, with the view's size and the design's fixed.
 */
#include "engine/app/WindowSize.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct SizeCase {
    const char* what;
    // An empty size stands for a display that is not known, and then nothing limits the window.
    eng::Size usable;
    std::optional<eng::Size> remembered;
    eng::Size expected;
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The view asks for 720 x 1280 at zoom 0.7.
TEST_P(WindowSizeTest, FitsTheDisplayAtTheDesignsShape) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(eng::chooseWindowSize(c.usable, {504.f, 896.f}, {720.f, 1280.f}, c.remembered), c.expected)
        << c.what;
}

// A first window shrinks by one factor for both sides: 740 high gives 740 * 720 / 1280 = 416.25,
// so 416 wide; 400 wide gives 400 * 1280 / 720 = 711.1, so 711 high. A remembered size is cut on
// each side by itself: 3000 x 2000 becomes 1366 x 740.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSizeTest,
    ::testing::Values(
        SizeCase{
            "a tall display: the view's size is the most", {1920.f, 1050.f}, std::nullopt, {504.f, 896.f}},
        SizeCase{"1366 x 768 with a panel: as tall as the usable height",
                 {1366.f, 740.f},
                 std::nullopt,
                 {416.f, 740.f}},
        SizeCase{"1280 x 800 with a panel", {1280.f, 770.f}, std::nullopt, {433.f, 770.f}},
        SizeCase{"a narrow display: as wide as it is", {400.f, 1000.f}, std::nullopt, {400.f, 711.f}},
        SizeCase{"the display unknown: the view's size", {}, std::nullopt, {504.f, 896.f}},
        SizeCase{"the last run's size, whatever its shape",
                 {1920.f, 1050.f},
                 eng::Size{1000.f, 600.f},
                 {1000.f, 600.f}},
        SizeCase{"the last run's size, kept on a smaller display",
                 {1366.f, 740.f},
                 eng::Size{3000.f, 2000.f},
                 {1366.f, 740.f}},
        SizeCase{
            "the last run's size, the display unknown", {}, eng::Size{3000.f, 2000.f}, {3000.f, 2000.f}}));

}  // namespace
