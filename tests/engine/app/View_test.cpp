/*
 * Checks the single global View: its creation and destruction, and how the window size follows
 * from frame size times zoom. Unusable input is ignored, while extreme but finite zooms are
 * accepted and the resulting window size is clamped.
 */
#include "engine/app/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class ViewTest : public ::testing::Test {
protected:
    // The view is shared static state; without this the next test would not start from a null
    // current().
    void TearDown() override { eng::View::destroy(); }
};

TEST_F(ViewTest, NoViewUntilOneIsCreated) {
    EXPECT_EQ(eng::View::current(), nullptr);
    eng::View& view = eng::View::create("Orbglimmers");
    EXPECT_EQ(eng::View::current(), &view);
    EXPECT_EQ(view.title(), "Orbglimmers");
    eng::View::destroy();
    EXPECT_EQ(eng::View::current(), nullptr);
}

TEST_F(ViewTest, WindowIsFrameTimesZoom) {
    eng::View& view = eng::View::create("t");
    EXPECT_EQ(view.windowSize(), eng::Size(504.f, 896.f));  // 720 x 1280 at the default 0.7
    view.setFrameZoomFactor(0.5f);
    view.setFrameSize({800.f, 600.f});
    EXPECT_EQ(view.windowSize(), eng::Size(400.f, 300.f));
}

TEST_F(ViewTest, IgnoresUnusableSizesAndZooms) {
    eng::View& view = eng::View::create("t");
    // NaN compares false with everything, so a check for "zero or less" alone would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float zoom : {0.f, -1.f, nan, inf}) view.setFrameZoomFactor(zoom);
    for (eng::Size size :
         {eng::Size{0.f, 10.f}, eng::Size{10.f, -1.f}, eng::Size{nan, 10.f}, eng::Size{inf, 5.f}})
        view.setFrameSize(size);
    EXPECT_EQ(view.frameZoomFactor(), eng::View::kDefaultZoom);
    EXPECT_EQ(view.frameSize(), eng::Size(720.f, 1280.f));
}

TEST_F(ViewTest, WindowSizeStaysWithinWhatAScreenCanHold) {
    eng::View& view = eng::View::create("t");
    view.setFrameZoomFactor(1e30f);
    // 720 x 1e30 is cut to 16384 on each side; with 1e-9 both sides fall below one pixel and are
    // raised to 1.
    EXPECT_EQ(view.windowSize(), eng::Size(16384.f, 16384.f));
    view.setFrameZoomFactor(1e-9f);
    EXPECT_EQ(view.windowSize(), eng::Size(1.f, 1.f));
}

}  // namespace
