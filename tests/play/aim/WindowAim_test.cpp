// In a real window (under a virtual X display), a held touch shows the
// dotted aim line.
#include <gtest/gtest.h>

#include <string>

#include "support/GuidesSeen.h"
#include "support/ProgramRun.h"

namespace {

class WindowAimTest : public ogtest::ProgramTest {};

TEST_F(WindowAimTest, AHeldTouchShowsTheDotsInTheWindow) {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    // The script's steps run in order, one JSON object a line. The screenshot comes while the
    // touch is still held and only after the line node has become visible. The touch is then
    // cancelled rather than ended, so no release is sent that could fire a shot.
    const std::string lines =
        "{\"until\":\"input_enabled\",\"max_frames\":1000}\n"
        "{\"touch\":\"began\",\"x\":500,\"y\":900}\n{\"frames\":2}\n"
        "{\"touch\":\"moved\",\"x\":520,\"y\":920}\n"
        "{\"until\":\"visible:LineNode\",\"max_frames\":5}\n"
        "{\"screenshot\":\"" +
        (dir / "held.png").string() +
        "\"}\n"
        "{\"touch\":\"cancelled\",\"x\":520,\"y\":920}\n{\"frames\":2}\n";
    // The fixed seed and clock keep the run the same each time.
    const ogtest::ProgramOutcome run =
        runInVirtualWindow(std::string("--start-level 1 --seed 7 --clock 1800000000") + ogtest::kGuidesSeen +
                           "--dump '" + (dir / "out.json").string() + "' " + script(lines));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // This only shows that a picture of some size was written; its content is not examined.
    EXPECT_GT(ogtest::readWholeFile(dir / "held.png").size(), 1000u);
    const rapidjson::Document out = json(ogtest::readWholeFile(dir / "out.json"));
    EXPECT_TRUE(out["play"]["aim_target"].IsArray());
}

}  // namespace
