// The built program playing level 1 on its own to a result dialog, and what
// a win leaves in the store.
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

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, which
// then fails the JSON check rather than this call.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool hasDialog(const rapidjson::Value& dialogs, const char* name) {
    for (const auto& d : dialogs.GetArray())
        if (std::string(d.GetString()) == name) return true;
    return false;
}

}  // namespace

TEST(AutoplayProgramTest, LevelOneEndsInAResultDialogAndAWinIsStored) {
    // A process id can come round again, so leftovers under the same name are cleared before the
    // run.
    const fs::path dir = fs::temp_directory_path() / ("og-autoplay-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The dump goes to standard output and messages to standard error, each into its own file, so
    // the JSON stays unmixed. Paths are in single quotes for the shell and so must contain none
    // themselves.
    const std::string cmd =
        std::string("'") + OG_PROGRAM + "' --headless --data-dir '" + (dir / "data").string() +
        "' --clock 1800000000 --start-level 1 --seed 7 --autoplay --max-frames 60000" + " --dump - >'" +
        (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    // Both outputs are read before the folder is deleted, and it is deleted before the first
    // assertion, so a failing run leaves nothing behind and can still print the program's
    // messages.
    const std::string out = readFile(dir / "out");
    const std::string err = readFile(dir / "err");
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;

    rapidjson::Document doc;
    doc.Parse(out.c_str());
    ASSERT_TRUE(doc.IsObject()) << out;
    const rapidjson::Value& dialogs = doc["dialogs"];
    const bool won = hasDialog(dialogs, "CGameWin");
    ASSERT_TRUE(won || hasDialog(dialogs, "CGameOver")) << out;
    // A lost level is a valid end for autoplay. The store is checked only after a win, where score
    // and stars must equal those on the play screen and the unlock number moves on to level 2.
    if (!won) return;
    const rapidjson::Value& store = doc["store"];
    const int score = doc["play"]["score"].GetInt();
    EXPECT_EQ(store["SCORE1"].GetInt(), score);
    EXPECT_EQ(store["STAR1"].GetInt(), doc["play"]["stars"].GetInt());
    EXPECT_EQ(store["INT_INT_UNLOCK_NUM"].GetInt(), 2);
    EXPECT_EQ(store["INT_INT_SHOW_LEVEL"].GetInt(), 1);
    EXPECT_EQ(store["INT_INT_HEART_NUM"].GetInt(), 10);
}
