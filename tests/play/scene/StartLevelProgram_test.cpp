// The built program opening a level from the command line, headless, and
// dumping the play screen once input opens.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GuidesSeen.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes come back unchanged. A file that can't be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class StartLevelProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir / "script.jsonl") << "{\"until\":\"input_enabled\",\"max_frames\":600}\n";
    }

    // Exit code; the standard output in `out`, the error output in `err`.
    int run(const std::string& args) {
        // The shell runs this line: paths stand in single quotes, while `args` stays unquoted so
        // one string can carry several options. The fixed seed and clock make runs repeatable, and
        // the empty standard input keeps the program from waiting on a terminal.
        std::string cmd = std::string("'") + OG_PROGRAM +
                          "' --headless --seed 7 --clock 1800000000 --data-dir '" + (dir / "data").string() +
                          "' --script '" + (dir / "script.jsonl").string() + "' " + args + " --dump - >'" +
                          (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
        int status = std::system(cmd.c_str());
        out = readFile(dir / "out");
        err = readFile(dir / "err");
        // std::system returns a wait status, not an exit code, so it has to be unpacked. -1 means
        // the shell itself did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    ogtest::ScratchFolder dir{"og-start-level"};
    std::string out;
    std::string err;
};

}  // namespace

TEST_F(StartLevelProgramTest, LevelOneOpensThePlayScreenAndReachesInput) {
    ASSERT_EQ(run("--start-level 1"), 0) << err;
    rapidjson::Document doc;
    doc.Parse(out.c_str());
    // A failed parse leaves the document null, so this check also stops the test before members
    // are looked up in broken output.
    ASSERT_TRUE(doc.IsObject()) << out;
    EXPECT_STREQ(doc["scene"].GetString(), "GameScene");
    ASSERT_TRUE(doc.HasMember("play"));
    const rapidjson::Value& play = doc["play"];
    EXPECT_EQ(play["level"].GetInt(), 1);
    EXPECT_TRUE(play["input_enabled"].GetBool());
    EXPECT_TRUE(play["running"].GetBool());
    ASSERT_TRUE(play["board"].IsArray());
    EXPECT_GT(play["board"].Size(), 13u);
    const rapidjson::Value& first = play["board"][0];
    for (const char* key : {"col", "row", "kind", "overlay", "lives"})
        EXPECT_TRUE(first.HasMember(key)) << key;
    EXPECT_GT(play["launcher"].Size(), 0u);
    EXPECT_EQ(play["launcher_point"][0].GetDouble(), 360.0);
    EXPECT_EQ(play["launcher_point"][1].GetDouble(), 420.0);
    // Starting a level takes one of a fresh game's ten lives, as the start button does.
    ASSERT_TRUE(doc["store"].HasMember("INT_INT_HEART_NUM"));
    EXPECT_EQ(doc["store"]["INT_INT_HEART_NUM"].GetInt(), 9);
}

TEST_F(StartLevelProgramTest, SameSeedGivesTheSameBoardAndLauncher) {
    // Both runs as a returning player: the first play of level 1 changes its launcher.
    const std::string args = std::string("--start-level 1") + ogtest::kGuidesSeen;
    ASSERT_EQ(run(args), 0) << err;
    rapidjson::Document a;
    a.Parse(out.c_str());
    ASSERT_EQ(run(args), 0) << err;
    rapidjson::Document b;
    b.Parse(out.c_str());
    ASSERT_TRUE(a.IsObject() && b.IsObject());
    EXPECT_TRUE(a["play"]["board"] == b["play"]["board"]);
    EXPECT_TRUE(a["play"]["launcher"] == b["play"]["launcher"]);
}

TEST_F(StartLevelProgramTest, UnknownPotionOrLevelIsRefused) {
    EXPECT_NE(run("--start-level 1 --potion 4"), 0);
    // Each run overwrites `err`, so its message has to be checked before the next run.
    EXPECT_NE(err.find("--potion"), std::string::npos) << err;
    EXPECT_NE(run("--start-level 201"), 0);
    EXPECT_NE(err.find("--start-level"), std::string::npos) << err;
}
