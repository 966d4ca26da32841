// In a real window (under a virtual X display), dragging the map moves its
// world picture, and the fling carries it further than the drag itself.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"

namespace {

class MapWindowTest : public ogtest::ProgramTest {};

TEST_F(MapWindowTest, ADragScrollsTheMapWithInertia) {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string lines =
        "{\"until\":\"visible:Button_start\",\"max_frames\":2000}\n"
        "{\"tap\":\"Button_start\"}\n"
        "{\"until\":\"scene:SelectLevel\",\"max_frames\":400}\n"
        "{\"frames\":60}\n"
        "{\"dump\":\"" +
        (dir / "before.json").string() +
        "\"}\n"
        "{\"touch\":\"began\",\"x\":360,\"y\":800}\n{\"frames\":1}\n"
        "{\"touch\":\"moved\",\"x\":360,\"y\":600}\n{\"frames\":1}\n"
        "{\"touch\":\"moved\",\"x\":360,\"y\":400}\n{\"frames\":1}\n"
        "{\"touch\":\"ended\",\"x\":360,\"y\":300}\n{\"frames\":60}\n";
    const ogtest::ProgramOutcome run = runInVirtualWindow(
        "--seed 7 --clock 1800000000 --dump '" + (dir / "after.json").string() + "' " + script(lines));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const double before = json(ogtest::readWholeFile(dir / "before.json"))["map"]["scroll"].GetDouble();
    const double after = json(ogtest::readWholeFile(dir / "after.json"))["map"]["scroll"].GetDouble();
    // The finger moved the picture down by 500 pixels; the fling adds to it.
    EXPECT_LT(after, before - 500.0);
}

}  // namespace
