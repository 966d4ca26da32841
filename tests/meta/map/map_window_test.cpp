// In a real window (under a virtual X display), dragging the map moves its
// world picture, and the fling carries it further than the drag itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ProgramRun.h"

namespace {

class MapWindowTest : public ogtest::ProgramTest {};

TEST_F(MapWindowTest, ADragScrollsTheMapWithInertia) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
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
    const std::string cmd = "xvfb-run -a -s '-screen 0 800x1400x24' '" + std::string(OG_PROGRAM) +
                            "' --data-dir '" + (dir / "data").string() +
                            "' --seed 7 --clock 1800000000 --dump '" + (dir / "after.json").string() + "' " +
                            script(lines) + " >/dev/null 2>'" + (dir / "err").string() + "' </dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ogtest::readWholeFile(dir / "err");
    const double before = json(ogtest::readWholeFile(dir / "before.json"))["map"]["scroll"].GetDouble();
    const double after = json(ogtest::readWholeFile(dir / "after.json"))["map"]["scroll"].GetDouble();
    // The finger moved the picture down by 500 pixels; the fling adds to it.
    EXPECT_LT(after, before - 500.0);
}

}  // namespace
