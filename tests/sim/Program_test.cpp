// Runs the built program as a user would, headless, on the demo scene.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/res/Image.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using ogtest::ProgramOutcome;
using ProgramTest = ogtest::ProgramTest;

TEST_F(ProgramTest, DumpToStdoutIsOneObjectWithFrameAndScene) {
    ProgramOutcome o = run("--demo --max-frames 60 --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    ASSERT_FALSE(o.out.empty());
    // The first newline is also the last character, so the output ends with a newline and has no
    // other.
    EXPECT_EQ(o.out.find('\n'), o.out.size() - 1);  // a single line
    rapidjson::Document doc = json(o.out);
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["frame"].GetInt(), 60);
    // 60 frames in 1.5 seconds is 0.025 seconds a frame, or 40 frames a second.
    EXPECT_DOUBLE_EQ(doc["time"].GetDouble(), 1.5);
    EXPECT_STREQ(doc["scene"].GetString(), "DemoLayer");
    EXPECT_TRUE(doc["dialogs"].IsArray());
    EXPECT_TRUE(doc["store"].IsObject());
}

TEST_F(ProgramTest, ScreenshotIsANonBlankPng) {
    fs::path png = dir / "shot.png";
    ProgramOutcome o = run("--demo --max-frames 30 --screenshot '" + png.string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    eng::Image image;
    ASSERT_TRUE(image.loadFromFile(png.string()));
    EXPECT_EQ(image.width(), 720);
    EXPECT_EQ(image.height(), 1280);
    std::set<uint32_t> colours;
    // Every 16th pixel both ways gives 45 * 80 = 3600 samples. Each colour is packed into one
    // number so the set counts distinct ones; a blank picture would yield just one.
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16) {
            eng::Color4B c = image.pixel(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 5u);
}

TEST_F(ProgramTest, UntilThatRunsOutFailsButStillDumps) {
    fs::path dump = dir / "dump.json";
    // The wait is on the second script line, which is the line number the error has to name.
    ProgramOutcome o = run(script("{\"frames\":4}\n{\"until\":\"visible:Nothing\",\"max_frames\":10}\n") +
                           " --dump '" + dump.string() + "'");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("script line 2: until \"visible:Nothing\" not met within 10 frames"),
              std::string::npos)
        << o.err;
    rapidjson::Document doc = json(ogtest::readWholeFile(dump));
    // 4 frames from the first line plus the 10 spent waiting: the dump is written after the
    // failure and shows where the run stopped.
    EXPECT_EQ(doc["frame"].GetInt(), 14);
}

TEST_F(ProgramTest, TapOnNothingFails) {
    ProgramOutcome o = run(script("{\"tap\":\"tag:777\"}\n"));
    // Exit code 1 means the run started but a script step failed; a malformed command line or
    // script gives 2.
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("tap \"tag:777\": no visible node matches"), std::string::npos) << o.err;
}

TEST_F(ProgramTest, SameInputSameDump) {
    const std::string played = script(
        "{\"touch\":\"began\",\"x\":100,\"y\":100}\n{\"frames\":17}\n{\"touch\":\"moved\",\"x\":300,\"y\":"
        "900}\n"
        "{\"touch\":\"ended\",\"x\":300,\"y\":900}\n{\"tap\":\"Spinner\"}\n{\"advance_clock\":3600}\n"
        "{\"frames\":40}\n");
    // Seed and clock are fixed because the dumps are compared byte for byte, and either could
    // otherwise differ between the runs.
    std::string args = "--demo --seed 7 --clock 1700000000 " + played + " --dump -";
    ProgramOutcome first = run(args);
    ProgramOutcome second = run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(json(first.out)["frame"].GetInt(), 61);  // one frame per input line
}

TEST_F(ProgramTest, BackKeyPostsExitGame) {
    ProgramOutcome o = run(script("{\"key\":\"back\"}\n") + " --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    rapidjson::Document doc = json(o.out);
    const rapidjson::Value& messages = doc["platform"]["messages"];
    // Exactly one message, so a single key press must not post the exit twice.
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_STREQ(messages[0].GetString(), "ExitGame");
}

TEST_F(ProgramTest, AutoplayWithoutALevelStopsAtMaxFrames) {
    ProgramOutcome o = run("--autoplay --max-frames 20 --dump -");
    // Reaching --max-frames is a normal end with code 0, unlike an "until" that runs out of its
    // own frames.
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(json(o.out)["frame"].GetInt(), 20);
}

TEST_F(ProgramTest, BadCommandLinesAndScriptsAreUsageErrors) {
    ProgramOutcome bad = run("--max-frames lots");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--max-frames"), std::string::npos);
    ProgramOutcome badScript = run(script("{\"frames\":1}\n{\"frames\":}\n"));
    // The first script line is valid, so the error must point to the second, where the value is
    // missing.
    EXPECT_EQ(badScript.exitCode, 2);
    EXPECT_NE(badScript.err.find("script line 2"), std::string::npos) << badScript.err;
}

TEST_F(ProgramTest, HelpListsTheOptions) {
    ProgramOutcome o = run("--help");
    EXPECT_EQ(o.exitCode, 0);
    // Requested help goes to standard output with code 0, whereas usage errors go to the error
    // output.
    EXPECT_NE(o.out.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
