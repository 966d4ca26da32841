// The built program firing one shot headless: a touch above the launcher,
// the release, then the wait until the shot has settled.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "src/play/board/BoardGrid.h"
#include "support/GuidesSeen.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string. Parsing that gives a document that is no
// object, so a dump that was never written fails the test at the IsObject check.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The result points into the document that owns `board`, so it is usable only while that document
// lives; null means the cell is free.
const rapidjson::Value* cellAt(const rapidjson::Value& board, int col, int row) {
    for (const rapidjson::Value& cell : board.GetArray())
        if (cell["col"].GetInt() == col && cell["row"].GetInt() == row) return &cell;
    return nullptr;
}

}  // namespace

TEST(ShotProgramTest, TouchAndReleaseLandTheShotNextToTheBubbleItsPathMet) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("og-flight-shot-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the program starts. The first dump follows the release, yet the counts below need it
    // to still hold the shot in the launcher.
    std::ofstream(dir / "script.jsonl") << "{\"until\":\"input_enabled\",\"max_frames\":1000}\n"
                                           "{\"touch\":\"began\",\"x\":380,\"y\":900}\n"
                                           "{\"frames\":2}\n"
                                           "{\"touch\":\"ended\",\"x\":380,\"y\":900}\n"
                                           "{\"dump\":\"" +
                                               (dir / "aimed.json").string() +
                                               "\"}\n"
                                               "{\"until\":\"shot_settled\",\"max_frames\":400}\n";
    // Nothing separates kGuidesSeen from its neighbours here, so it has to bring its own spaces at
    // both ends. The fixed seed and clock keep the shot the same from run to run.
    const std::string cmd = std::string("'") + OG_PROGRAM +
                            "' --headless --start-level 1 --seed 7 --clock 1800000000" +
                            std::string(ogtest::kGuidesSeen) + "--data-dir '" + (dir / "data").string() +
                            "' --script '" + (dir / "script.jsonl").string() + "' --dump '" +
                            (dir / "out.json").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
    // The directory must still exist here, because a failure prints the program's error output
    // from it.
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(dir / "err");

    rapidjson::Document before;
    before.Parse(readFile(dir / "aimed.json").c_str());
    rapidjson::Document after;
    after.Parse(readFile(dir / "out.json").c_str());
    // Both documents hold their own copy of the text, so the files can go before the checks.
    fs::remove_all(dir);
    ASSERT_TRUE(before.IsObject() && after.IsObject());
    const rapidjson::Value& aimed = before["play"];
    const rapidjson::Value& play = after["play"];
    ASSERT_TRUE(aimed["aim_target"].IsArray());
    const int targetCol = aimed["aim_target"][0].GetInt();
    const int targetRow = aimed["aim_target"][1].GetInt();
    // One shot left the launcher and sits on the board now.
    EXPECT_EQ(play["launcher"].Size() + 1, aimed["launcher"].Size());
    // Exactly one cell more also means that the shot popped nothing.
    EXPECT_EQ(play["board"].Size(), aimed["board"].Size() + 1);
    const int shotKind = aimed["launcher"][0].GetInt();

    // The new cell: on the board now, not before.
    const rapidjson::Value* landed = nullptr;
    // The dumps don't mark the shot, so it is found by comparison: the cell whose column and row
    // the earlier board lacks.
    for (const rapidjson::Value& cell : play["board"].GetArray())
        if (!cellAt(aimed["board"], cell["col"].GetInt(), cell["row"].GetInt())) landed = &cell;
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ((*landed)["kind"].GetInt(), shotKind);
    // Level 1 has even row offset: the odd rows are shifted.
    const BoardGrid grid(720.f, 1, false);
    EXPECT_TRUE(grid.isNeighbour({float(targetCol), float(targetRow)},
                                 {float((*landed)["col"].GetInt()), float((*landed)["row"].GetInt())}))
        << "target " << targetCol << "," << targetRow << " landed " << (*landed)["col"].GetInt() << ","
        << (*landed)["row"].GetInt();
    EXPECT_FALSE(play["falling"].Size());
}
