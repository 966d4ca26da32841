// Runs the built program as a user would, headless, on the demo scene.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/res/Image.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("og-program-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Outcome run(const std::string& args) {
        std::string cmd = std::string("'") + OG_PROGRAM + "' --headless --data-dir '" + dir.string() + "' " +
                          args + " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() +
                          "' </dev/null";
        int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir / "out"), readFile(dir / "err")};
    }
    fs::path script(const std::string& text) {
        fs::path p = dir / "script.jsonl";
        std::ofstream(p) << text;
        return p;
    }
    static rapidjson::Document json(const std::string& text) {
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        EXPECT_FALSE(doc.HasParseError()) << text;
        return doc;
    }

    fs::path dir;
};

TEST_F(ProgramTest, DumpToStdoutIsOneObjectWithFrameAndScene) {
    Outcome o = run("--demo --max-frames 60 --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    ASSERT_FALSE(o.out.empty());
    EXPECT_EQ(o.out.find('\n'), o.out.size() - 1);  // a single line
    rapidjson::Document doc = json(o.out);
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["frame"].GetInt(), 60);
    EXPECT_DOUBLE_EQ(doc["time"].GetDouble(), 1.5);
    EXPECT_STREQ(doc["scene"].GetString(), "DemoLayer");
    EXPECT_TRUE(doc["dialogs"].IsArray());
    EXPECT_TRUE(doc["store"].IsObject());
}

TEST_F(ProgramTest, ScreenshotIsANonBlankPng) {
    fs::path png = dir / "shot.png";
    Outcome o = run("--demo --max-frames 30 --screenshot '" + png.string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    eng::Image image;
    ASSERT_TRUE(image.loadFromFile(png.string()));
    EXPECT_EQ(image.width(), 720);
    EXPECT_EQ(image.height(), 1280);
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); y += 16)
        for (int x = 0; x < image.width(); x += 16) {
            eng::Color4B c = image.pixel(x, y);
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 5u);
}

TEST_F(ProgramTest, UntilThatRunsOutFailsButStillDumps) {
    fs::path dump = dir / "dump.json";
    Outcome o = run("--script '" +
                    script("{\"frames\":4}\n{\"until\":\"visible:Nothing\",\"max_frames\":10}\n").string() +
                    "' --dump '" + dump.string() + "'");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("script line 2: until \"visible:Nothing\" not met within 10 frames"),
              std::string::npos)
        << o.err;
    rapidjson::Document doc = json(readFile(dump));
    EXPECT_EQ(doc["frame"].GetInt(), 14);
}

TEST_F(ProgramTest, TapOnNothingFails) {
    Outcome o = run("--script '" + script("{\"tap\":\"tag:777\"}\n").string() + "'");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("tap \"tag:777\": no visible node matches"), std::string::npos) << o.err;
}

TEST_F(ProgramTest, SameInputSameDump) {
    fs::path s = script(
        "{\"touch\":\"began\",\"x\":100,\"y\":100}\n{\"frames\":17}\n{\"touch\":\"moved\",\"x\":300,\"y\":"
        "900}\n"
        "{\"touch\":\"ended\",\"x\":300,\"y\":900}\n{\"tap\":\"Spinner\"}\n{\"advance_clock\":3600}\n"
        "{\"frames\":40}\n");
    std::string args = "--demo --seed 7 --clock 1700000000 --script '" + s.string() + "' --dump -";
    Outcome first = run(args);
    Outcome second = run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(json(first.out)["frame"].GetInt(), 61);  // one frame per input line
}

TEST_F(ProgramTest, BackKeyPostsExitGame) {
    Outcome o = run("--script '" + script("{\"key\":\"back\"}\n").string() + "' --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    rapidjson::Document doc = json(o.out);
    const rapidjson::Value& messages = doc["platform"]["messages"];
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_STREQ(messages[0].GetString(), "ExitGame");
}

TEST_F(ProgramTest, OptionsTheGameMustServeAreNotAvailableYet) {
    for (const char* args : {"--autoplay"}) {
        Outcome o = run(args);
        EXPECT_EQ(o.exitCode, 2) << args;
        EXPECT_NE(o.err.find("is not available yet"), std::string::npos) << o.err;
    }
}

TEST_F(ProgramTest, BadCommandLinesAndScriptsAreUsageErrors) {
    Outcome bad = run("--max-frames lots");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--max-frames"), std::string::npos);
    Outcome badScript = run("--script '" + script("{\"frames\":1}\n{\"frames\":}\n").string() + "'");
    EXPECT_EQ(badScript.exitCode, 2);
    EXPECT_NE(badScript.err.find("script line 2"), std::string::npos) << badScript.err;
}

TEST_F(ProgramTest, HelpListsTheOptions) {
    Outcome o = run("--help");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.out.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
