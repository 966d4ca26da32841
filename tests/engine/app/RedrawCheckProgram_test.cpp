// The built program, headless, draws each frame of a scripted run both whole
// and in part, at a window's size, and every picture must come out the same:
// through the title, the map scrolled both ways, the pre-level dialog, a
// level with shots that pop bubbles, and the pause dialog.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

struct Tally {
    long frames = -1, inPart = -1, differ = -1;
};

Tally tally(const std::string& err) {
    std::smatch m;
    static const std::regex line(R"(redraw check: (\d+) frames, (\d+) in part, \d+ unchanged, (\d+) differ)");
    if (!std::regex_search(err, m, line)) return {};
    return {std::stol(m[1]), std::stol(m[2]), std::stol(m[3])};
}

const char* const kToTheMap =
    "{\"until\":\"visible:Button_start\",\"max_frames\":2000}\n"
    "{\"frames\":40}\n"
    "{\"tap\":\"Button_start\"}\n"
    "{\"until\":\"scene:SelectLevel\",\"max_frames\":400}\n"
    "{\"frames\":60}\n";

std::string drag(int fromY, int toY) {
    std::string s = "{\"touch\":\"began\",\"x\":360,\"y\":" + std::to_string(fromY) + "}\n";
    for (int i = 1; i < 4; ++i)
        s += "{\"touch\":\"moved\",\"x\":360,\"y\":" + std::to_string(fromY + (toY - fromY) * i / 4) + "}\n";
    return s + "{\"touch\":\"ended\",\"x\":360,\"y\":" + std::to_string(toY) + "}\n{\"frames\":60}\n";
}

std::string shot(int x) {
    return "{\"touch\":\"began\",\"x\":" + std::to_string(x) +
           ",\"y\":900}\n{\"touch\":\"ended\",\"x\":" + std::to_string(x) +
           ",\"y\":900}\n{\"until\":\"shot_settled\",\"max_frames\":400}\n{\"frames\":20}\n";
}

class RedrawCheckProgramTest : public ogtest::ProgramTest {
protected:
    // The run's standard output.
    std::string expectSamePictures(const std::string& scriptText, const std::string& extra = {}) {
        ogtest::ProgramOutcome o =
            run("--seed 7 --clock 1800000000 --check-redraw " + script(scriptText) + extra);
        EXPECT_EQ(o.exitCode, 0) << o.err;
        Tally t = tally(o.err);
        EXPECT_GT(t.frames, 150) << o.err;
        // Most frames animate something, and most of those are drawn in part.
        EXPECT_GT(t.inPart * 4, t.frames) << o.err;
        EXPECT_EQ(t.differ, 0) << o.err;
        return o.out;
    }
};

TEST_F(RedrawCheckProgramTest, TheTitleAndTheScrolledMapLookTheSameDrawnInPart) {
    expectSamePictures(std::string(kToTheMap) + drag(400, 600) + drag(600, 300) + "{\"frames\":100}\n");
}

TEST_F(RedrawCheckProgramTest, ALevelWithShotsPopsAndDialogsLooksTheSameDrawnInPart) {
    std::string text = std::string(kToTheMap) +
                       "{\"tap\":\"tag:11\"}\n{\"until\":\"dialog:StartLevel\",\"max_frames\":100}\n"
                       "{\"frames\":40}\n{\"tap\":\"star_button\"}\n"
                       "{\"until\":\"input_enabled\",\"max_frames\":2000}\n";
    for (int x : {300, 420, 200, 520}) text += shot(x);
    text += "{\"key\":\"back\"}\n{\"until\":\"dialog:PauseLayer\",\"max_frames\":100}\n{\"frames\":40}\n";
    rapidjson::Document dump = json(expectSamePictures(text, " --dump -"));
    ASSERT_TRUE(dump.IsObject());
    EXPECT_GT(dump["play"]["score"].GetInt(), 0) << "no bubble popped";
    EXPECT_EQ(std::string(dump["dialogs"][dump["dialogs"].Size() - 1].GetString()), "PauseLayer");
}

}  // namespace
