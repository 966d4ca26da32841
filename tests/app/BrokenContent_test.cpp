// The built program on content that breaks its rules: level files with
// numbers no level can hold, and a broken level file, map table and title
// layout. The data check names each break (by file, line and cell for a
// table) and fails; a run names each broken file in one warning, without
// --verbose, and goes on: level 1 still ends in its result dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace {

using ogtest::ProgramOutcome;

// Each test breaks one file of the content, keeps everything else the program reads as it is, and
// starts the built program on the result. A broken file therefore has to be complete apart from
// its one break, or the warning lists compared below would hold more than one line.
class BrokenContentTest : public ogtest::ProgramTest {
protected:
    // Writes `text` as the file `name` of a fixture folder searched before
    // the game's content; returns the option that adds the folder.
    std::string content(const std::string& name, const std::string& text) {
        // `name` may hold folders of its own, as "LevelData/Level_001.csv" does. They have to
        // exist first, since an ofstream does not create folders and would drop the text without
        // an error.
        const std::filesystem::path file = dir / "res" / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the program starts.
        std::ofstream(file, std::ios::binary) << text;
        return "--res '" + (dir / "res").string() + "'";
    }
    std::string levelOne(const std::string& values, const std::string& bubble) {
        return content("LevelData/Level_001.csv", "Level 001\n" + values + "\nkind,column,row,overlay\n" +
                                                      bubble + "\n0,0,0,0\n1,1,0,0\n2,2,0,0\n");
    }
    ProgramOutcome checkData(const std::string& res) { return run(res + " --check-data"); }
    // The fixed seed and clock make the played level repeatable. The frame limit ends a run whose
    // level never finishes, and the dump on standard output is what endedInAResult() reads.
    ProgramOutcome playLevelOne(const std::string& res) {
        return run(res +
                   " --seed 7 --clock 1800000000 --start-level 1 --autoplay --max-frames 40000 --dump -");
    }
    // The warning lines of a run's error output.
    static std::vector<std::string> warnings(const std::string& err) {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("[warn] ")) lines.push_back(line);
        return lines;
    }
    // The level ended in its won or its lost dialog.
    static bool endedInAResult(const ProgramOutcome& o) {
        // A run that printed no usable dump counts as not ended, so the caller's expectation fails
        // with the output shown instead of reading members of a value that is no object.
        rapidjson::Document doc = json(o.out);
        if (!doc.IsObject() || !doc["dialogs"].IsArray()) return false;
        for (const rapidjson::Value& d : doc["dialogs"].GetArray())
            if (d == "CGameWin" || d == "CGameOver") return true;
        return false;
    }
};

struct OutOfRange {
    const char* what;
    const char* values;
    const char* bubble;
    const char* named;  // the check's words for it
};

const OutOfRange kOutOfRange[] = {
    {"Shots", "0,2147483647,3,6,100,200,300,0,0", "0,5,0,0",
     "line 2, cell 2: shots: 2147483647 is outside 1..99"},
    {"Column", "0,19,3,6,100,200,300,0,0", "0,2147483647,0,0",
     "line 4, cell 2: column: 2147483647 is outside 0..10"},
    {"Row", "0,19,3,6,100,200,300,0,0", "0,1,2147483647,0",
     "line 4, cell 3: row: 2147483647 is outside -100..100"},
    {"ColumnOffset", "0,19,3,6,100,200,300,2147483647,0", "0,5,0,0",
     "line 2, cell 8: column offset: 2147483647 is outside -10..10"},
    {"NegativeColumnOffset", "0,19,3,6,100,200,300,-2147483648,0", "0,5,0,0",
     "line 2, cell 8: column offset: -2147483648 is outside -10..10"},
    {"WheelRowOffset", "2,19,3,6,100,200,300,5,2147483647", "49,5,5,0",
     "line 2, cell 9: row offset: 2147483647 is outside -100..100"},
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of OutOfRange.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const OutOfRange& c, std::ostream* os) { *os << c.what; }

class OutOfRangeTest : public BrokenContentTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeTest, TheCheckNamesItAndLevelOneStillEnds) {
    const OutOfRange& c = GetParam();
    const std::string res = levelOne(c.values, c.bubble);
    const ProgramOutcome check = checkData(res);
    EXPECT_EQ(check.exitCode, 1) << check.out;
    // The check's report may hold other lines, so the message is sought inside it. The run's
    // warnings are compared as a whole list further down, which also proves that there is no
    // second one.
    EXPECT_NE(check.out.find(std::string("malformed LevelData/Level_001.csv: ") + c.named), std::string::npos)
        << check.out;

    const ProgramOutcome play = playLevelOne(res);
    ASSERT_EQ(play.exitCode, 0) << play.err;
    EXPECT_TRUE(endedInAResult(play)) << play.out;
    EXPECT_EQ(warnings(play.err),
              std::vector<std::string>{"[warn] LevelData/Level_001.csv: " + std::string(c.named)});
}

// The names become part of the test names, so `what` has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(LevelOne, OutOfRangeTest, ::testing::ValuesIn(kOutOfRange),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BrokenContentTest, ALevelFileWithoutNumbersWarnsOnceAndPlaysAsAnEmptyBoard) {
    const std::string res = content("LevelData/Level_001.csv", "Level 001\nno,numbers,here\nkind\nx,y,z,w\n");
    const ProgramOutcome play = playLevelOne(res);
    ASSERT_EQ(play.exitCode, 0) << play.err;
    EXPECT_TRUE(endedInAResult(play));
    const std::vector<std::string> lines = warnings(play.err);
    ASSERT_EQ(lines.size(), 1u) << play.err;
    // rfind() from position 0 can match at the start alone, which makes this a prefix test. Text
    // after the prefix is left open.
    EXPECT_EQ(lines[0].rfind(
                  "[warn] LevelData/Level_001.csv: line 2, cell 1: mode: \"no\" is not a whole number", 0),
              0u)
        << lines[0];
}

TEST_F(BrokenContentTest, AMapTableRowWithoutAPageIsNamedByTheRunAndTheCheck) {
    std::ifstream shipped(OG_SOURCE_DIR "/res/CSV/LevelMapData.csv");
    std::string table((std::istreambuf_iterator<char>(shipped)), {});
    // The leading newline ties the match to the start of a row, so a row starting with 11 cannot
    // match. The pattern is 13 characters long with the newline, and the replacement drops the 1
    // from the fourth cell while keeping its comma, so the later cells stay in their columns.
    const size_t first = table.find("\n1,36,1097,1,");
    // Without the row, replace() would get npos and throw instead of failing with a clear message.
    ASSERT_NE(first, std::string::npos);
    table.replace(first, 13, "\n1,36,1097,,");
    const std::string res = content("CSV/LevelMapData.csv", table);

    // Nothing is tapped in these three frames, so the warning has to come without the map being
    // opened.
    const ProgramOutcome title = run(res + " --max-frames 3");
    ASSERT_EQ(title.exitCode, 0) << title.err;
    EXPECT_EQ(
        warnings(title.err),
        std::vector<std::string>{"[warn] CSV/LevelMapData.csv: line 3, cell 4: page: \"\" is not a number"});
    const ProgramOutcome check = checkData(res);
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("malformed CSV/LevelMapData.csv: line 3, cell 4"), std::string::npos)
        << check.out;
}

TEST_F(BrokenContentTest, ARunawayFrameCountIsNamedAndTheTitleGoesOn) {
    const std::string res = content("animation.csv",
                                    "animations\nprefix,atlas,name,delay,count,\n"
                                    "BallDie_,Effect/BallDie.plist,BallDie,0.06,2147483647,\n");
    const ProgramOutcome title = run(res + " --max-frames 3");
    ASSERT_EQ(title.exitCode, 0) << title.err;
    EXPECT_EQ(warnings(title.err),
              std::vector<std::string>{
                  "[warn] animation.csv: line 3, cell 5: frame count: 2147483647 is outside 0..999"});
}

TEST_F(BrokenContentTest, ACutTitleLayoutIsNamedInOneWarning) {
    // The text stops with both of its objects still open, so no reader can take it as complete
    // JSON.
    const ProgramOutcome title =
        run(content("Start/Main_1.json", R"({"root": {"type": "Layout", )") + " --max-frames 3");
    ASSERT_EQ(title.exitCode, 0) << title.err;
    const std::vector<std::string> lines = warnings(title.err);
    ASSERT_EQ(lines.size(), 1u) << title.err;
    EXPECT_EQ(lines[0].rfind("[warn] Start/Main_1.json: malformed layout", 0), 0u) << lines[0];
}

TEST_F(BrokenContentTest, TheCheckNamesATitleWithoutItsStartButton) {
    std::ifstream shipped(OG_SOURCE_DIR "/res/Start/Main_1.json");
    std::string layout((std::istreambuf_iterator<char>(shipped)), {});
    const size_t name = layout.find("\"Button_start\"");
    ASSERT_NE(name, std::string::npos);
    // Both names are 14 characters long with their quotes, and the layout stays valid JSON. The
    // check can therefore complain about the missing widget alone, not about the syntax.
    layout.replace(name, 14, "\"Button_begin\"");
    const ProgramOutcome check = checkData(content("Start/Main_1.json", layout));
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("malformed Start/Main_1.json: no widget Button_start\n"), std::string::npos)
        << check.out;
}

}  // namespace
