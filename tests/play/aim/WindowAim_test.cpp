// In a real window (under a virtual X display), a held touch shows the
// dotted aim line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ProgramRun.h"

namespace {

class WindowAimTest : public ogtest::ProgramTest {};

TEST_F(WindowAimTest, AHeldTouchShowsTheDotsInTheWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string lines =
        "{\"until\":\"input_enabled\",\"max_frames\":1000}\n"
        "{\"touch\":\"began\",\"x\":500,\"y\":900}\n{\"frames\":2}\n"
        "{\"touch\":\"moved\",\"x\":520,\"y\":920}\n"
        "{\"until\":\"visible:LineNode\",\"max_frames\":5}\n"
        "{\"screenshot\":\"" +
        (dir / "held.png").string() +
        "\"}\n"
        "{\"touch\":\"cancelled\",\"x\":520,\"y\":920}\n{\"frames\":2}\n";
    const std::string cmd = "xvfb-run -a -s '-screen 0 800x1400x24' '" + std::string(OG_PROGRAM) +
                            "' --data-dir '" + (dir / "data").string() +
                            "' --start-level 1 --seed 7 --clock 1800000000 --dump '" +
                            (dir / "out.json").string() + "' " + script(lines) + " >/dev/null 2>'" +
                            (dir / "err").string() + "' </dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ogtest::readWholeFile(dir / "err");
    EXPECT_GT(ogtest::readWholeFile(dir / "held.png").size(), 1000u);
    const rapidjson::Document out = json(ogtest::readWholeFile(dir / "out.json"));
    EXPECT_TRUE(out["play"]["aim_target"].IsArray());
}

}  // namespace
