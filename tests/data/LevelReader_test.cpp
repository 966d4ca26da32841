/*
 * Checks how LevelReader turns a parsed level table into a NormalObj record with its balls. Most
 * tests compose the CSV text with levelText and pass it through load, which parses it with
 * CCSVParse and hands the table and a level number to LevelReader::build. The level number matters
 * as much as the text: it decides whether colours are shuffled and whether shots are taken away.
 * Since build draws random numbers, the fixture seeds drand48's generator before each test, and
 * tests about chance try several seeds.
 */
#include "src/data/LevelReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/res/FileUtils.h"
#include "src/data/CCSVParse.h"

namespace {

// A level file: the nine values, the placeholder line, then the bubbles.
std::string levelText(const std::string& values, const std::vector<std::string>& bubbles) {
    // The second line holds the values because the parser makes it the key line, so build finds
    // them as the keys of the table. The placeholder becomes row 0, and the bubbles start at row
    // 1.
    std::string text = "Level\n" + values + "\nplaceholder\n";
    for (const std::string& line : bubbles) text += line + "\n";
    return text;
}

LevelReader::Result load(const std::string& text, int level) {
    return LevelReader::build(CCSVParse::getInstance()->parserCsvText(text), level);
}

std::vector<int> kindsOf(const NormalObj& record) {
    std::vector<int> kinds;
    for (const BallObj& ball : record.balls) kinds.push_back(ball.kind);
    return kinds;
}

class LevelReaderTest : public ::testing::Test {
protected:
    // The generator behind srand48 is shared by the whole process, so without a seed here a test's
    // draws would depend on which tests ran before it.
    void SetUp() override { srand48(7); }
};

TEST_F(LevelReaderTest, ReadsTheNineValuesAndTheBubblesInFileOrder) {
    const auto result = load(levelText("3,25,4,2,100,200,300,0,0", {"50,4,2,0", "1,0,0,0", "2,3,1,1"}), 1);
    const NormalObj& r = result.record;
    EXPECT_EQ(r.mode, 3);
    EXPECT_EQ(r.shotCount, 25);
    EXPECT_EQ(r.colorCount, 4);
    EXPECT_EQ(r.goalCount, 2);
    EXPECT_EQ(r.starScore1, 100);
    EXPECT_EQ(r.starScore2, 200);
    EXPECT_EQ(r.starScore3, 300);
    EXPECT_EQ(r.balls, (std::vector<BallObj>{{50, 0, 4, 2, 0}, {1, 0, 0, 0, 0}, {2, 1, 3, 1, 0}}));
}

// With a positive column offset both offsets are subtracted: 7,3 with offsets 5,6 lands on column
// 2, row -3. With 0 or -2 the row offset is left out as well, and the bubble stays at 7,3.
// bubbleposPY follows the row offset alone: it is 1 for 6 and 4, and 0 for 3 and -1, whatever the
// column offset. The record keeps both offsets as read.
TEST_F(LevelReaderTest, OffsetsApplyOnlyWithAPositiveColumnOffset) {
    struct Case {
        int colOffset, rowOffset, col, row, bubbleposPY;
    } cases[] = {{5, 6, 2, -3, 1}, {5, 3, 2, 0, 0}, {0, 3, 7, 3, 0}, {-2, 4, 7, 3, 1}, {0, -1, 7, 3, 0}};
    for (const Case& c : cases) {
        const std::string values =
            "2,20,3,5,1,2,3," + std::to_string(c.colOffset) + "," + std::to_string(c.rowOffset);
        const auto result = load(levelText(values, {"51,7,3,0"}), 1);
        ASSERT_EQ(result.record.balls.size(), 1u);
        EXPECT_EQ(result.record.balls[0].col, c.col) << c.colOffset << "," << c.rowOffset;
        EXPECT_EQ(result.record.balls[0].row, c.row) << c.colOffset << "," << c.rowOffset;
        EXPECT_EQ(result.bubbleposPY, c.bubbleposPY) << c.rowOffset;
        EXPECT_EQ(result.record.colOffset, c.colOffset);
        EXPECT_EQ(result.record.rowOffset, c.rowOffset);
    }
}

// Codes 60 and 64 are not kept as kinds. Each becomes a colour below the level's colour count,
// here 3, and sets the overlay to 2 or 4 even though the overlay cell says 0. Level 40 shows that
// this also holds where colours may be shuffled: the overlays stay with their positions.
TEST_F(LevelReaderTest, FileCodesBecomeRandomColoursWithTheirOverlay) {
    for (int level : {1, 40}) {
        for (int seed = 0; seed < 20; ++seed) {
            srand48(seed);
            const auto r =
                load(levelText("0,20,3,11,1,2,3,0,0", {"60,0,0,0", "64,1,0,0", "0,2,0,0"}), level).record;
            ASSERT_EQ(r.balls.size(), 3u);
            EXPECT_EQ(r.balls[0].overlay, 2);
            EXPECT_EQ(r.balls[1].overlay, 4);
            for (const BallObj& ball : r.balls) {
                EXPECT_GE(ball.kind, 0);
                EXPECT_LT(ball.kind, 3);
            }
        }
    }
}

TEST_F(LevelReaderTest, ShuffleKeepsColourCountsAndLeavesSpecialsInPlace) {
    const std::vector<std::string> bubbles = {"0,0,0,0", "0,1,0,0", "1,2,0,0", "58,3,0,0", "2,4,0,0",
                                              "2,5,0,0", "3,6,0,0", "4,7,0,0", "52,8,0,0", "1,9,0,0"};
    const std::string text = levelText("0,20,5,11,1,2,3,0,0", bubbles);
    // Level 1 is not shuffled, so its result serves as the reference order for level 35.
    const std::vector<int> fileKinds = kindsOf(load(text, 1).record);
    std::vector<int> sortedFile = fileKinds;
    std::sort(sortedFile.begin(), sortedFile.end());

    bool moved = false;
    for (int seed = 0; seed < 10; ++seed) {
        srand48(seed);
        std::vector<int> kinds = kindsOf(load(text, 35).record);
        EXPECT_EQ(kinds[3], 58);
        EXPECT_EQ(kinds[8], 52);
        // One shuffle may happen to give back the file's order, so a change is asked for only once
        // over the ten seeds. The comparison has to come before the sort below, which destroys the
        // order.
        moved = moved || kinds != fileKinds;
        std::sort(kinds.begin(), kinds.end());
        // Equal sorted lists mean that the shuffle only swaps colours and never draws new ones.
        EXPECT_EQ(kinds, sortedFile);
    }
    EXPECT_TRUE(moved);
}

TEST_F(LevelReaderTest, GuideLevelsKeepTheFileColours) {
    const std::vector<std::string> bubbles = {"0,0,0,0", "1,1,0,0", "2,2,0,0",
                                              "3,3,0,0", "4,4,0,0", "0,5,0,0"};
    const std::string text = levelText("0,20,5,11,1,2,3,0,0", bubbles);
    const std::vector<int> fileKinds = {0, 1, 2, 3, 4, 0};
    for (int level : {1, 2, 11, 20, 34}) {
        for (int seed = 0; seed < 5; ++seed) {
            srand48(seed);
            EXPECT_EQ(kindsOf(load(text, level).record), fileKinds) << level;
        }
    }
    // Level 3 comes right after the guide levels 1 and 2, and 35 right after 34, so these two
    // catch a rule that reaches one level too far.
    for (int level : {3, 35}) {
        bool moved = false;
        for (int seed = 0; seed < 10; ++seed) {
            srand48(seed);
            moved = moved || kindsOf(load(text, level).record) != fileKinds;
        }
        EXPECT_TRUE(moved) << level;
    }
}

// Mode 2 overrides the goal cell: the 9 in the file becomes 1, while mode 1 keeps its 9.
TEST_F(LevelReaderTest, WheelGoalIsOne) {
    EXPECT_EQ(load(levelText("2,20,3,9,1,2,3,5,6", {"51,5,6,0"}), 4).record.goalCount, 1);
    EXPECT_EQ(load(levelText("1,20,3,9,1,2,3,0,0", {"53,5,6,0"}), 4).record.goalCount, 9);
}

// Both limits are tested from each side. At level 27, 14 shots become 9 but 13 stay 13, and at
// level 26 even 14 stay. A level file just above the limit therefore ends up with fewer shots than
// one just below it.
TEST_F(LevelReaderTest, LaterLevelsLoseFiveOfManyShots) {
    struct Case {
        int level, fileShots, shots;
    } cases[] = {{27, 14, 9}, {26, 14, 14}, {27, 13, 13}, {200, 40, 35}, {1, 40, 40}};
    for (const Case& c : cases) {
        const std::string values = "0," + std::to_string(c.fileShots) + ",3,11,1,2,3,0,0";
        EXPECT_EQ(load(levelText(values, {}), c.level).record.shotCount, c.shots) << c.level;
        EXPECT_EQ(LevelReader::shotsAtLoad(c.level, c.fileShots), c.shots);
    }
}

// A cell without a number reads as 0 and is then raised to 1, so x and 0 end alike. Too many
// colours go down to 5 and are not reset to 0 as other numbers out of range are.
TEST_F(LevelReaderTest, ColourCountIsClampedToTheFiveColours) {
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"-4", 1}, {"x", 1}, {"3", 3}, {"5", 5}, {"9", 5}};
    for (const auto& [cell, count] : cases) {
        const std::string values = std::string("0,20,") + cell + ",11,1,2,3,0,0";
        // A draw modulo the clamped count never divides by zero.
        EXPECT_EQ(load(levelText(values, {"60,1,1,0"}), 40).record.colorCount, count) << cell;
    }
}

// The numbers that once crashed or hung the play screen, and the others a
// level cannot hold, read as 0 like a cell without a number; the values at
// the ends of each range stay.
TEST_F(LevelReaderTest, NumbersALevelCannotHoldReadAsZero) {
    struct Case {
        const char* values;
        const char* bubble;
        // Pointers to members let one table cover fields of two types. Exactly one of field and
        // cell is set in a case, and field is looked at first.
        int NormalObj::*field;  // a level value, or null for the bubble's cell
        int BallObj::*cell;
        int read;
    } cases[] = {
        {"0,2147483647,3,6,1,2,3,0,0", "0,1,0,0", &NormalObj::shotCount, nullptr, 0},
        {"0,0,3,6,1,2,3,0,0", "0,1,0,0", &NormalObj::shotCount, nullptr, 0},
        {"0,99,3,6,1,2,3,0,0", "0,1,0,0", &NormalObj::shotCount, nullptr, 99},
        {"0,1,3,6,1,2,3,0,0", "0,1,0,0", &NormalObj::shotCount, nullptr, 1},
        {"0,20,3,6,1,2,3,2147483647,0", "0,1,0,0", &NormalObj::colOffset, nullptr, 0},
        {"0,20,3,6,1,2,3,-2147483648,0", "0,1,0,0", &NormalObj::colOffset, nullptr, 0},
        {"0,20,3,6,1,2,3,10,0", "0,1,0,0", &NormalObj::colOffset, nullptr, 10},
        {"0,20,3,6,1,2,3,-10,0", "0,1,0,0", &NormalObj::colOffset, nullptr, -10},
        {"2,20,3,6,1,2,3,5,2147483647", "0,1,0,0", &NormalObj::rowOffset, nullptr, 0},
        {"2,20,3,6,1,2,3,5,-100", "0,1,0,0", &NormalObj::rowOffset, nullptr, -100},
        {"0,20,3,2147483647,1,2,3,0,0", "0,1,0,0", &NormalObj::goalCount, nullptr, 0},
        {"0,20,3,1100,1,2,3,0,0", "0,1,0,0", &NormalObj::goalCount, nullptr, 1100},
        {"0,20,3,6,1000000,2,3,0,0", "0,1,0,0", &NormalObj::starScore1, nullptr, 0},
        {"0,20,3,6,1,-2,3,0,0", "0,1,0,0", &NormalObj::starScore2, nullptr, 0},
        {"0,20,3,6,1,2,999999,0,0", "0,1,0,0", &NormalObj::starScore3, nullptr, 999999},
        {"7,20,3,6,1,2,3,0,0", "0,1,0,0", &NormalObj::mode, nullptr, 0},
        {"0,20,3,6,1,2,3,0,0", "0,2147483647,0,0", nullptr, &BallObj::col, 0},
        {"0,20,3,6,1,2,3,0,0", "0,11,0,0", nullptr, &BallObj::col, 0},
        {"0,20,3,6,1,2,3,0,0", "0,10,0,0", nullptr, &BallObj::col, 10},
        {"0,20,3,6,1,2,3,0,0", "0,1,2147483647,0", nullptr, &BallObj::row, 0},
        {"0,20,3,6,1,2,3,0,0", "0,1,-101,0", nullptr, &BallObj::row, 0},
        {"0,20,3,6,1,2,3,0,0", "0,1,-100,0", nullptr, &BallObj::row, -100},
        {"0,20,3,6,1,2,3,0,0", "0,1,100,0", nullptr, &BallObj::row, 100},
        {"0,20,3,6,1,2,3,0,0", "30,1,0,0", nullptr, &BallObj::kind, 0},
        {"0,20,3,6,1,2,3,0,0", "58,1,0,0", nullptr, &BallObj::kind, 58},
        {"0,20,3,6,1,2,3,0,0", "1,1,0,3", nullptr, &BallObj::overlay, 0},
        {"0,20,3,6,1,2,3,0,0", "1,1,0,1", nullptr, &BallObj::overlay, 1},
    };
    // Level 1 is used because it neither shuffles the kinds nor takes shots away, so the value
    // read is the value compared.
    for (const Case& c : cases) {
        const auto r = load(levelText(c.values, {c.bubble}), 1).record;
        ASSERT_EQ(r.balls.size(), 1u) << c.values;
        const int read = c.field ? r.*c.field : r.balls[0].*c.cell;
        EXPECT_EQ(read, c.read) << c.values << " / " << c.bubble;
    }
}

// With no rows there are no keys to read either, so the record keeps its defaults, and bubbleposPY
// is 1 although the default row offset would suggest nothing of the kind. One placeholder row is
// enough to carry the level values.
TEST_F(LevelReaderTest, EmptyTableGivesTheDefaultsAndNoBalls) {
    const auto result = LevelReader::build({}, 12);
    EXPECT_EQ(result.record, NormalObj{});
    EXPECT_EQ(result.record.colorCount, 3);
    EXPECT_EQ(result.record.shotCount, 10);
    EXPECT_EQ(result.bubbleposPY, 1);
    // Only the placeholder line: the values, but no balls.
    const auto noBalls = load(levelText("1,20,4,2,1,2,3,0,0", {}), 12);
    EXPECT_TRUE(noBalls.record.balls.empty());
    EXPECT_EQ(noBalls.record.mode, 1);
}

// Three digits are the least and not the limit: 1234 keeps all four.
TEST_F(LevelReaderTest, FileNameIsZeroPadded) {
    EXPECT_EQ(LevelReader::fileName(7), "LevelData/Level_007.csv");
    EXPECT_EQ(LevelReader::fileName(200), "LevelData/Level_200.csv");
    EXPECT_EQ(LevelReader::fileName(1234), "LevelData/Level_1234.csv");
}

TEST_F(LevelReaderTest, WindowsLineEndsGiveTheSameRecord) {
    eng::FileUtils::getInstance().setSearchPaths({OG_SOURCE_DIR "/tests/data/fixtures"});
    const CsvTable plain = CCSVParse::getInstance()->parserCsvFile("level_plain.csv");
    const CsvTable windows = CCSVParse::getInstance()->parserCsvFile("level_windows.csv");
    eng::FileUtils::destroyInstance();
    ASSERT_EQ(plain.size(), 9u);
    EXPECT_EQ(windows, plain);
    // The same seed goes in before each build, because the first build's draws would otherwise
    // shift those of the second and the records could differ for equal tables.
    srand48(3);
    const auto a = LevelReader::build(plain, 7);
    srand48(3);
    const auto b = LevelReader::build(windows, 7);
    EXPECT_EQ(a.record, b.record);
    EXPECT_EQ(a.record.rowOffset, 0);
    EXPECT_EQ(a.record.balls.back().overlay, 0);
    EXPECT_EQ(a.record.balls.back().kind, 56);
}

}  // namespace
