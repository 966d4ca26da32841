// The built program, headless, from the title to the map; and pictures of
// the map at the bottom, middle and top of its scroll.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, because the stream iterator is then at its end from the start.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class MapProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id make the folder unique, so tests run side by side in
        // separate processes do not share a store or output files. Clearing it first drops
        // leftovers of an earlier process that had the same id.
        dir = fs::temp_directory_path() /
              ("og-map-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game with `args` and a script; returns the exit code, stdout in `out`.
    int run(const std::string& args, const std::string& script, std::string& out) {
        const fs::path scriptFile = dir / "script.jsonl";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the script before the program is started to read it.
        std::ofstream(scriptFile) << script;
        // The shell sees `args` as written, so a caller must quote the paths it passes, as the
        // screenshot test does. Input comes from /dev/null, so the program cannot wait on a
        // terminal. The fixed clock is the moment that the LONG_LONG_EXIT_TIME values in the tests
        // are measured against.
        const std::string cmd = std::string("'") + OG_PROGRAM + "' --headless --data-dir '" +
                                (dir / "data").string() + "' --clock 1700000000 --script '" +
                                scriptFile.string() + "' " + args + " >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "' </dev/null";
        const int status = std::system(cmd.c_str());
        out = readFile(dir / "out");
        // std::system returns a wait status, not an exit code, so it has to be unpacked. An end
        // that was not a normal exit becomes -1, which fails the callers' check for 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string err() const { return readFile(dir / "err"); }

    fs::path dir;
};

// From the title's start button to the map.
const std::string kToTheMap =
    "{\"until\":\"visible:Button_start\",\"max_frames\":600}\n"
    "{\"tap\":\"Button_start\"}\n"
    "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n";

TEST_F(MapProgramTest, TitleStartButtonOpensTheMapAndTheSnapshotShowsItsLives) {
    std::string out;
    const int code = run("--set INT_INT_HEART_NUM=4 --set LONG_LONG_EXIT_TIME=1699999700 --dump -",
                         kToTheMap + "{\"frames\":10}\n", out);
    ASSERT_EQ(code, 0) << err();
    rapidjson::Document doc;
    doc.Parse(out.c_str());
    ASSERT_TRUE(doc.IsObject()) << out;
    EXPECT_STREQ(doc["scene"].GetString(), "SelectLevel");
    ASSERT_TRUE(doc.HasMember("map")) << out;
    const rapidjson::Value& m = doc["map"];
    EXPECT_EQ(m["lives"].GetInt(), 4);
    EXPECT_FALSE(m["full"].GetBool());
    // The stamp is 300 s old plus the seconds the title took to load.
    const std::string countdown = m["countdown"].GetString();
    ASSERT_EQ(countdown.size(), 5u) << countdown;
    // Only the minutes are compared, since the loading time varies: with just over 300 s gone,
    // anything from 04:00 to 04:59 passes.
    EXPECT_EQ(countdown.substr(0, 3), "04:") << countdown;
}

TEST_F(MapProgramTest, LevelOneButtonAnswersToItsTag) {
    std::string out;
    // No values are set, so the program starts from an empty data folder, and full lives with a
    // countdown of 00:00 are what a new player sees. The dump is not searched for the dialog; its
    // opening is left to the script's last wait.
    const int code = run("--dump -",
                         kToTheMap +
                             "{\"frames\":10}\n"
                             "{\"tap\":\"tag:11\"}\n"
                             "{\"until\":\"dialog:StartLevel\",\"max_frames\":10}\n",
                         out);
    ASSERT_EQ(code, 0) << err();
    rapidjson::Document doc;
    doc.Parse(out.c_str());
    ASSERT_TRUE(doc.IsObject()) << out;
    EXPECT_TRUE(doc["map"]["full"].GetBool());
    EXPECT_STREQ(doc["map"]["countdown"].GetString(), "00:00");
}

// Pictures to look at: the map with progress at the bottom, the middle and
// the top of its scroll.
TEST_F(MapProgramTest, ScreenshotsAtBottomMiddleAndTop) {
    // Kept under the build folder rather than in `dir`, which TearDown deletes, so the pictures
    // can be looked at after the run.
    const fs::path shots = fs::path(OG_BUILD_DIR) / "screenshots";
    fs::create_directories(shots);
    struct Shot {
        const char* name;
        int unlocked;
    };
    for (const Shot s : {Shot{"map_bottom", 8}, Shot{"map_middle", 100}, Shot{"map_top", 200}}) {
        std::string stars;
        // Gives the levels below the unlocked one a mix of stars: level 1 gets 2, level 2 gets 3,
        // level 3 gets 1, and so on. The unlocked level itself gets none.
        for (int level = 1; level < s.unlocked; ++level)
            stars += " --set STAR" + std::to_string(level) + "=" + std::to_string(level % 3 + 1);
        const std::string level = std::to_string(s.unlocked);
        const fs::path png = shots / (std::string(s.name) + ".png");
        // Without this a picture from an earlier run could satisfy the size check below. With it,
        // a run that writes nothing makes file_size throw, which fails the test.
        fs::remove(png);
        std::string out;
        const int code = run("--set INT_INT_UNLOCK_NUM=" + level + " --set INT_INT_SHOW_LEVEL=" + level +
                                 " --set INT_INT_HEART_NUM=7 --set LONG_LONG_EXIT_TIME=1699999900 --set "
                                 "INT_INT_GOLD_NUM=12500" +
                                 stars + " --screenshot '" + png.string() + "'",
                             kToTheMap + "{\"frames\":130}\n", out);
        ASSERT_EQ(code, 0) << s.name << ": " << err();
        EXPECT_GT(fs::file_size(png), 10000u) << s.name;
    }
}

}  // namespace
