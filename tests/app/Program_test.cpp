// The built program started as a user would, headless, on the game.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/DeepNesting.h"
#include "support/ProgramRun.h"

namespace {

using ogtest::ProgramOutcome;
using ogtest::readWholeFile;

std::string fixture(const char* folder) { return std::string(OG_SOURCE_DIR) + "/tests/app/data/" + folder; }

// The store outlives a single run within a test, so several runs in one test act like one player
// starting the game again.
class GameProgramTest : public ogtest::ProgramTest {
protected:
    // The title fixture: its layout and three skeletal loads, before the built-in content.
    // `front` is one more fixture folder, searched before the others.
    ProgramOutcome run(const std::string& args, const char* front = nullptr) {
        // This run() hides the one of the base class and has to name it to call it, or it would
        // call itself. Folders given earlier are searched first, so `front` has to come before the
        // layout folder to replace a file that both hold.
        std::string res = "--res '" + fixture("layout") + "' --res '" + fixture("effects3") + "'";
        if (front) res = "--res '" + fixture(front) + "' " + res;
        return ProgramTest::run(res + " " + args);
    }
    int gameCountAfterOneRun() {
        ProgramOutcome o = run("--max-frames 1 --dump -");
        EXPECT_EQ(o.exitCode, 0) << o.err;
        rapidjson::Document doc = json(o.out);
        // No usable dump gives -1, which matches no expected count and so fails the caller.
        return doc.IsObject() ? doc["store"]["user_data_game_count"].GetInt() : -1;
    }
};

TEST_F(GameProgramTest, FreshStartPreloadsThenTheStartButtonOpensTheMap) {
    const std::string title = (dir / "title.json").string();
    // The first dump is written to a file in the middle of the script and the second to standard
    // output at the end, so one run gives the state before and after the tap.
    ProgramOutcome o = run(script("{\"until\":\"visible:Button_start\",\"max_frames\":200}\n"
                                  "{\"dump\":\"" +
                                  title +
                                  "\"}\n"
                                  "{\"tap\":\"Button_start\"}\n"
                                  "{\"until\":\"scene:SelectLevel\",\"max_frames\":5}\n") +
                           " --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    rapidjson::Document before = json(readWholeFile(title));
    ASSERT_TRUE(before.IsObject());
    EXPECT_STREQ(before["scene"].GetString(), "StartLayer");

    rapidjson::Document after = json(o.out);
    ASSERT_TRUE(after.IsObject());
    EXPECT_STREQ(after["scene"].GetString(), "SelectLevel");
    const rapidjson::Value& store = after["store"];
    EXPECT_EQ(store["user_data_game_count"].GetInt(), 1);
    EXPECT_EQ(store["INT_INT_ITEM"].GetInt(), 1);
    EXPECT_DOUBLE_EQ(store["FLOAT_FLOAT_ITEM_TIME"].GetDouble(), 300.0);
    // The countdown may already have run for some frames by now, so it is at most 300 and not
    // exactly that.
    EXPECT_LE(store["FLOAT_FLOAT_ONLINE_TIME"].GetDouble(), 300.0);
    EXPECT_TRUE(store["user_data_game_ingame"].GetBool());
    EXPECT_EQ(after["platform"]["interstitials"].GetInt(), 1);
}

TEST_F(GameProgramTest, LaunchCountStopsAtFive) {
    // Six separate runs share one store, and the sixth finds the count already at 5.
    for (int expected : {1, 2, 3, 4, 5, 5}) EXPECT_EQ(gameCountAfterOneRun(), expected);
}

TEST_F(GameProgramTest, SetWritesEachKeyWithItsSaveType) {
    ProgramOutcome o =
        run("--set INT_INT_ITEM=2 --set INT_INT_GOLD_NUM=77 --set BOOL_IS_SOUND_OPEN=false --set "
            "FLOAT_FLOAT_ONLINE_TIME=12.5 "
            "--set SCORE7=1500 --set LONG_LONG_EXIT_TIME=1700000000 --max-frames 1 --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    rapidjson::Document doc = json(o.out);
    const rapidjson::Value& store = doc["store"];
    // RapidJSON's getters require the matching type, so the type is asserted before the value is
    // read.
    ASSERT_TRUE(store["INT_INT_GOLD_NUM"].IsInt());
    EXPECT_EQ(store["INT_INT_GOLD_NUM"].GetInt(), 77);
    ASSERT_TRUE(store["BOOL_IS_SOUND_OPEN"].IsBool());
    EXPECT_FALSE(store["BOOL_IS_SOUND_OPEN"].GetBool());
    EXPECT_DOUBLE_EQ(store["FLOAT_FLOAT_ONLINE_TIME"].GetDouble(), 12.5);
    EXPECT_EQ(store["SCORE7"].GetInt(), 1500);
    // The long value is dumped as a string, unlike the int and float values around it.
    EXPECT_STREQ(store["LONG_LONG_EXIT_TIME"].GetString(), "1700000000");
}

TEST_F(GameProgramTest, SetRefusesUnknownKeysAndValuesOfTheWrongType) {
    // The cases cover an unknown key, text and a fraction for an int, a bool that is neither true
    // nor false, a float that is not finite, a score key with number 0 and a value beyond the
    // 32-bit int range. Exit code 2 tells a refused option from the 1 of a failed data check.
    for (const char* bad :
         {"NOT_A_KEY=1", "INT_INT_GOLD_NUM=lots", "INT_INT_GOLD_NUM=1.5", "BOOL_IS_SOUND_OPEN=2",
          "FLOAT_FLOAT_ONLINE_TIME=inf", "SCORE0=1", "INT_INT_GOLD_NUM=99999999999"}) {
        ProgramOutcome o = run(std::string("--set ") + bad + " --max-frames 1");
        EXPECT_EQ(o.exitCode, 2) << bad;
        EXPECT_NE(o.err.find("--set"), std::string::npos) << bad << ": " << o.err;
    }
}

TEST_F(GameProgramTest, CheckDataNamesAMalformedLayoutAndFails) {
    ProgramOutcome o = run("--check-data", "broken");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_NE(o.out.find("malformed Start/Main_1.json"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("data check: "), std::string::npos);
}

// Listed files nested deeper than the call stack could follow, a particle
// left open, a skeleton closed and a sheet inside its "frames": each is
// named malformed, as any bad file is.
TEST_F(GameProgramTest, CheckDataNamesDeeplyNestedFilesMalformed) {
    const std::vector<std::string> texts = ogtest::deepBracketFiles("frames");
    // The order has to match that of deepBracketFiles(): text i is written under name i, and the
    // loop runs over the texts, so there must be at least as many names.
    const char* names[] = {"CombEffect/UI_jiafen_za_01.plist", "Ball_HBQ/Ball_HBQ.ExportJson",
                           "JJXJL/JJXJL1.plist"};
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::filesystem::path file = dir / "deep" / names[i];
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << texts[i];
    }
    // Calls the base class's run() so that the title's folders stay out and the deep files lie
    // over the game's content alone.
    ProgramOutcome o = ProgramTest::run("--res '" + (dir / "deep").string() + "' --check-data");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    // All three names are sought in one report, so the check has to go on after the first
    // malformed file.
    for (const char* name : names)
        EXPECT_NE(o.out.find(std::string("malformed ") + name), std::string::npos) << name << "\n" << o.out;
}

TEST_F(GameProgramTest, DemoKeepsTheShowcase) {
    ProgramOutcome o = run("--demo --max-frames 1 --dump -");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_STREQ(json(o.out)["scene"].GetString(), "DemoLayer");
}

}  // namespace
