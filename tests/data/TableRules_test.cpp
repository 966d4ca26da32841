// The rules of the game's table files as the readers check them: every break
// named by line and cell (blank lines counted), for a level file's numbers,
// the map table's rows and places, the decoration and animation tables'
// numbers; a reader warns once about a broken file and still reads it.
#include "src/data/TableRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "support/ScratchFolder.h"

namespace {

using Lines = std::vector<std::string>;

// The name picks the rules to check, so the same text can be broken under one name and fine under
// another. The reader that parsed the text also does the check.
Lines broken(CsvReader& reader, const std::string& name, const std::string& text) {
    const CsvTable table = reader.parserCsvText(text, name);
    return reader.brokenCells(name, table);
}

Lines brokenLevel(const std::string& text) {
    return broken(*CCSVParse::getInstance(), "LevelData/Level_001.csv", text);
}

// The map table with `row` in place of level `level`'s row, or without it
// when `row` is empty.
std::string mapTable(int level = 0, const std::string& row = "") {
    // The commas at the line ends matter: CsvParser drops the last column, which is then the empty
    // fifth one and not the page. With two lines on top, the row of level n stands on line n + 2.
    // The default level 0 matches no row, so the table comes out complete.
    std::string text = "Level map buttons\nlevel,x,y,page,\n";
    for (int n = 1; n <= 200; ++n) {
        if (n != level)
            text += std::to_string(n) + ",36,1097," + std::to_string(1 + n / 40) + ",\n";
        else if (!row.empty())
            text += row + "\n";
    }
    return text;
}

Lines brokenMap(const std::string& text) {
    return broken(*CsvParser::getInstance(), "CSV/LevelMapData.csv", text);
}

TEST(TableRules, ALevelFileNamesEachBrokenNumberByLineAndCell) {
    const std::string text =
        "Level 001\n\n0,x,3,6,100,200,300,0,0\nkind,column,row,overlay\n0,1,0,0\n\n0,11,0,0\n30,2,-101,7\n";
    EXPECT_EQ(brokenLevel(text), (Lines{"line 3, cell 2: shots: \"x\" is not a whole number",
                                        "line 7, cell 2: column: 11 is outside 0..10",
                                        "line 8, cell 1: kind: 30 is outside 0..8 or 49..64",
                                        "line 8, cell 3: row: -101 is outside -100..100",
                                        "line 8, cell 4: overlay: 7 is outside 0..2 or 4"}));
}

TEST(TableRules, EachLevelValueHasItsRange) {
    // Each value lies just past one end of its range, in the order of the nine cells, so a limit
    // that is off by one in that direction shows up as a missing line.
    const std::string values[] = {"4", "100", "6", "1101", "0", "1000000", "-1", "11", "-101"};
    std::string line;
    for (const std::string& v : values) line += (line.empty() ? "" : ",") + v;
    EXPECT_EQ(
        brokenLevel("Level\n" + line + "\nplaceholder\n1,2,3,0\n"),
        (Lines{"line 2, cell 1: mode: 4 is outside 0..3", "line 2, cell 2: shots: 100 is outside 1..99",
               "line 2, cell 3: colours: 6 is outside 1..5", "line 2, cell 4: goal: 1101 is outside 1..1100",
               "line 2, cell 5: star score 1: 0 is outside 1..999999",
               "line 2, cell 6: star score 2: 1000000 is outside 1..999999",
               "line 2, cell 7: star score 3: -1 is outside 1..999999",
               "line 2, cell 8: column offset: 11 is outside -10..10",
               "line 2, cell 9: row offset: -101 is outside -100..100"}));
}

// Here the numbers sit on the limits themselves, such as 99 shots, column 10 and row -100, and
// must pass. The last text has no bubbles, but its placeholder line counts as a row, so it is not
// reported as empty.
TEST(TableRules, LevelsThatPlayAsTheyShouldBreakNoRule) {
    for (const char* text : {"Level\n3,25,4,2,100,200,300,0,0\nplaceholder\n50,4,2,0\n1,0,0,0\n",
                             "Level\r\n2,99,5,1,1,2,999999,10,100\r\nx\r\n49,10,100,4\r\n64,0,-100,0\r\n",
                             "Level\n0,1,1,1100,1,2,3,-10,-100\nno bubbles\n"})
        EXPECT_EQ(brokenLevel(text), Lines{}) << text;
}

// A title and a key line alone leave the table without rows. A name without rules, like notes.csv,
// accepts any content.
TEST(TableRules, EveryTableNeedsRows) {
    for (const char* name : {"LevelData/Level_001.csv", "env.csv", "gameEffect.csv"})
        EXPECT_EQ(broken(*CCSVParse::getInstance(), name, "title\nkeys only\n"), Lines{"no rows"}) << name;
    EXPECT_EQ(broken(*CCSVParse::getInstance(), "notes.csv", "title\nkeys\nanything,at,all\n"), Lines{});
}

TEST(TableRules, TheMapTableHoldsOneRowPerLevelWithAPlaceOnAPage) {
    EXPECT_EQ(brokenMap(mapTable()), Lines{});
    const std::pair<std::string, Lines> cases[] = {
        {"4,36,1097,x,", {"line 6, cell 4: page: \"x\" is not a number"}},
        {"4,36,1097,10,", {"line 6, cell 4: page: 10 is outside 1..9"}},
        {"4,800,1097,1,", {"line 6, cell 2: x: 800 is outside 0..720"}},
        {"4,36,-5,1,", {"line 6, cell 3: y: -5 is outside 0..1280"}},
        {"4;36;1097;1;",
         {"line 6, cell 1: level: \"4;36;1097;1;\" where 4 belongs",
          "line 6, cell 2: x: \"\" is not a number", "line 6, cell 3: y: \"\" is not a number",
          "line 6, cell 4: page: \"\" is not a number"}},
    };
    for (const auto& [row, lines] : cases) EXPECT_EQ(brokenMap(mapTable(4, row)), lines) << row;
}

TEST(TableRules, AMissingMapRowIsNamedAndEveryLevelAfterIt) {
    const Lines lines = brokenMap(mapTable(199));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "199 rows, not one for each of the 200 levels");
    EXPECT_EQ(lines[1], "line 201, cell 1: level: \"200\" where 199 belongs");
}

TEST(TableRules, DecorationsAndAnimationsHaveTheirNumbers) {
    const std::string decorations = "decorations\nname,file,movement,x,y,kind,page,\n";
    EXPECT_EQ(
        broken(*CsvParser::getInstance(), "env.csv",
               decorations + "Bats,a.ExportJson,Animation1,96,370,1,7,\nGlow,b.plist,,10,20,x,8,\n"),
        (Lines{"line 4, cell 6: kind: \"x\" is not a number", "line 4, cell 7: page: 8 is outside 1..7"}));
    const std::string animations = "animations\nprefix,atlas,name,delay,count,\n";
    EXPECT_EQ(broken(*CsvParser::getInstance(), "animation.csv",
                     animations + "Die_,Die.plist,Die,0.06,8,\nRun_,Run.plist,Run,soon,2147483647,\n"),
              (Lines{"line 4, cell 4: delay: \"soon\" is not a number",
                     "line 4, cell 5: frame count: 2147483647 is outside 0..999"}));
}

// A count outside 0..999 becomes 0 and is not cut to 999, so 1000 gives no frames at all.
TEST(TableRules, ARunawayFrameCountIsTakenAsNoFrames) {
    const std::pair<const char*, int> cases[] = {{"8", 8},          {"0", 0},  {"999", 999}, {"1000", 0},
                                                 {"2147483647", 0}, {"-3", 0}, {"x", 0}};
    for (const auto& [cell, frames] : cases) EXPECT_EQ(TableRules::animationFrames(cell), frames) << cell;
}

// Runs the readers on real files in a scratch folder, with that folder as the search path. The
// tests compare the whole of stderr, so the log has to be quiet and its memory of earlier warnings
// empty before each one.
class BrokenFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ofstream does not create folders, so writing LevelData/Level_001.csv would fail
        // without this.
        std::filesystem::create_directories(dir / "LevelData");
        eng::FileUtils::getInstance().setSearchPaths({dir.string() + "/"});
        eng::log::setVerbose(false);
        eng::log::resetMissingAssets();
    }
    void TearDown() override {
        eng::FileUtils::destroyInstance();
        eng::log::resetMissingAssets();
    }
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before a reader opens the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // As a member it outlives TearDown, so the folder goes only after FileUtils has been dropped.
    ogtest::ScratchFolder dir{"og-tables"};
};

// Two numbers are broken, the shots and the column. The warning spells out the first and counts
// the other, and the second read adds nothing to stderr.
TEST_F(BrokenFileTest, IsReadAsItIsAndNamedInOneWarningOncePerFile) {
    const std::string text = "Level\n0,2147483647,3,6,1,2,3,0,0\nplaceholder\n0,2147483647,0,0\n";
    write("LevelData/Level_001.csv", text);
    CCSVParse& reader = *CCSVParse::getInstance();
    ::testing::internal::CaptureStderr();
    const CsvTable first = reader.parserCsvFile("LevelData/Level_001.csv");
    const CsvTable again = reader.parserCsvFile("LevelData/Level_001.csv");
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "[warn] LevelData/Level_001.csv: line 2, cell 2: shots: 2147483647 is outside 1..99 (and 1 more)\n");
    // Checking leaves the table untouched: the file gives the same cells as its bare text, broken
    // numbers included. Bringing them into range is left to whoever uses the cells.
    EXPECT_EQ(first, reader.parserCsvText(text));
    EXPECT_EQ(again, first);
}

// Both reads return an empty table, so only the log tells them apart: the empty file breaks the
// rule that a table needs rows, while the missing one gets no warning here.
TEST_F(BrokenFileTest, AnEmptyFileIsBrokenAndAMissingOneOnlyMissing) {
    write("env.csv", "");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(CsvParser::getInstance()->parserCsvFile("env.csv").empty());
    EXPECT_TRUE(CsvParser::getInstance()->parserCsvFile("animation.csv").empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warn] env.csv: no rows\n");
}

}  // namespace
