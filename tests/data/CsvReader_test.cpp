/*
 * Checks the two CSV readers, CCSVParse and CsvParser, and the helpers that turn a cell into a
 * number. Text goes through parserCsvText into a CsvTable, which cellsOf and keysOf flatten so
 * that a whole result can be compared in one expectation. The dialect cases run through both
 * readers side by side; there the results differ only in the last column, which CsvParser leaves
 * out. The readers are shared singletons, and a parse replaces the lines kept from the one before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "src/data/CsvTable.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;

Cells cellsOf(const CsvTable& table) {
    Cells cells;
    for (const CsvRow& row : table) {
        cells.emplace_back();
        for (const auto& pair : row) cells.back().push_back(pair.second);
    }
    return cells;
}

// Needs at least one row, as at(0) throws std::out_of_range on an empty table.
std::vector<std::string> keysOf(const CsvTable& table) {
    std::vector<std::string> keys;
    for (const auto& pair : table.at(0)) keys.push_back(pair.first);
    return keys;
}

struct DialectCase {
    const char* name;
    std::string text;
    Cells allColumns;   // CCSVParse
    Cells lastDropped;  // CsvParser
};

class CsvDialect : public ::testing::TestWithParam<DialectCase> {};

TEST_P(CsvDialect, BothReadersFollowTheDialect) {
    const DialectCase& c = GetParam();
    EXPECT_EQ(cellsOf(CCSVParse::getInstance()->parserCsvText(c.text)), c.allColumns);
    EXPECT_EQ(cellsOf(CsvParser::getInstance()->parserCsvText(c.text)), c.lastDropped);
}

// Neither line becomes a row: the first counts only for its width, the second gives the keys. What
// a case appends therefore starts at row 0.
const std::string kHead = "title\nk0,k1,k2\n";

// The widest line sets the width of every row. In trailingSeparatorWidens the line a,b,c, has four
// cells, so d,e,f gains an empty fourth, and CsvParser drops that fourth cell instead of c or f. A
// carriage return goes only when a line feed follows, and then just one of them. The NUL case
// passes its length of 8 because a string built from the bare literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvDialect,
    ::testing::Values(
        DialectCase{"plain", kHead + "a,b,c\n", {{"a", "b", "c"}}, {{"a", "b"}}},
        DialectCase{"quotedSeparator", kHead + "\"a,b\",c,d\n", {{"a,b", "c", "d"}}, {{"a,b", "c"}}},
        DialectCase{"doubledQuotes",
                    kHead + "\"say \"\"hi\"\"\",x,y\n",
                    {{"say \"hi\"", "x", "y"}},
                    {{"say \"hi\"", "x"}}},
        DialectCase{
            "textAfterClosingQuote", kHead + "\"ab\"c\"d,e,f\n", {{"abc\"d", "e", "f"}}, {{"abc\"d", "e"}}},
        DialectCase{
            "unbalancedQuoteRunsToLineEnd", kHead + "\"a,b,c\n", {{"a,b,c", "", ""}}, {{"a,b,c", ""}}},
        DialectCase{"quoteInsideUnquotedCell", kHead + "a\"b,c,d\n", {{"a\"b", "c", "d"}}, {{"a\"b", "c"}}},
        DialectCase{"blanksKept", kHead + " a , b,c \n", {{" a ", " b", "c "}}, {{" a ", " b"}}},
        DialectCase{"emptyCells", kHead + ",,\n", {{"", "", ""}}, {{"", ""}}},
        DialectCase{"windowsLineEnds", "title\r\nk0,k1,k2\r\na,b,c\r\n", {{"a", "b", "c"}}, {{"a", "b"}}},
        DialectCase{"onlyOneCarriageReturnDropped", kHead + "a,b,c\r\r\n", {{"a", "b", "c\r"}}, {{"a", "b"}}},
        DialectCase{"carriageReturnWithoutBreakStays", kHead + "a,b,c\r", {{"a", "b", "c\r"}}, {{"a", "b"}}},
        DialectCase{"blankLinesVanish",
                    "\n\ntitle\n\r\n\nk0,k1,k2\n\n\r\na,b,c\n\n\nd,e,f\n\n",
                    {{"a", "b", "c"}, {"d", "e", "f"}},
                    {{"a", "b"}, {"d", "e"}}},
        DialectCase{"trailingSeparatorWidens",
                    kHead + "a,b,c,\nd,e,f\n",
                    {{"a", "b", "c", ""}, {"d", "e", "f", ""}},
                    {{"a", "b", "c"}, {"d", "e", "f"}}},
        DialectCase{
            "shortRowsPadded", kHead + "a\n\"b\"\n", {{"a", "", ""}, {"b", "", ""}}, {{"a", ""}, {"b", ""}}},
        DialectCase{"widthCountsTheIgnoredLine", "t,t,t,t\nk0\na\n", {{"a", "", "", ""}}, {{"a", "", ""}}},
        DialectCase{"fewerThanThreeLines", "title\nk0,k1\n\n\n", {}, {}},
        DialectCase{"lastLineWithoutBreak", kHead + "a,b,c", {{"a", "b", "c"}}, {{"a", "b"}}},
        DialectCase{"nulBytesAreText",
                    kHead + std::string("a\0b,c,d\n", 8),
                    {{std::string("a\0b", 3), "c", "d"}},
                    {{std::string("a\0b", 3), "c"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The third key is empty because v1,v2,v3 makes the table three wide while the key line has two
// cells.
TEST(CsvReader, KeysComeFromTheSecondNonEmptyLine) {
    const CsvTable table = CCSVParse::getInstance()->parserCsvText("\nfree\n\nk0,\"k,1\"\nv0\nv1,v2,v3\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(keysOf(table), (std::vector<std::string>{"k0", "k,1", ""}));
    EXPECT_EQ(table[1][2].second, "v3");
}

// The nine level values sit on the key line, so they come back as the first of each pair. The
// bubble line has four cells and is padded to nine, which leaves indexes 4 to 8 empty.
TEST(CsvReader, LevelStyleBubbleLinesGetNinePairs) {
    const CsvTable table =
        CCSVParse::getInstance()->parserCsvText("Level\n0,30,3,11,1,2,3,0,0\nx\n2,6,4,0\n");
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(table[1].size(), 9u);
    EXPECT_EQ(table[1][3].second, "0");
    for (size_t k = 4; k < 9; ++k) EXPECT_EQ(table[1][k].second, "");
    EXPECT_EQ(table[1][1].first, "30");
}

TEST(CsvReader, KeepsTheLinesOfTheLastText) {
    CsvParser* reader = CsvParser::getInstance();
    EXPECT_EQ(reader->separator(), ',');
    reader->parserCsvText("a\r\n\nb,c\n");
    EXPECT_EQ(reader->lines(), (std::vector<std::string>{"a", "b,c"}));
    reader->parserCsvText("");
    EXPECT_TRUE(reader->lines().empty());
}

TEST(CsvReader, TenMegabyteCellIsKept) {
    const std::string big(10u << 20, 'x');
    const CsvTable table = CCSVParse::getInstance()->parserCsvText("t\nk0,k1\n" + big + ",y\n");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0][0].second.size(), big.size());
    EXPECT_EQ(table[0][1].second, "y");
}

TEST(CsvReader, TableTooLargeForMemoryIsRefused) {
    // One line of a million cells padded onto 100 rows would be ~6 GB.
    std::string text(1u << 20, ',');
    // The commas above make a first line of 1,048,577 cells, a width that each of the 100 v rows
    // would have to take.
    text += "\nk\n";
    for (int i = 0; i < 100; ++i) text += "v\n";
    EXPECT_TRUE(CCSVParse::getInstance()->parserCsvText(text).empty());
}

TEST(CsvReader, MissingFileGivesAnEmptyTable) {
    EXPECT_TRUE(CsvParser::getInstance()->parserCsvFile("no/such/table.csv").empty());
}

// Reading stops at the first character that cannot continue the number, so 7x gives 7. A sign must
// touch its digits, and a value too large for int ends at INT_MAX or INT_MIN instead of wrapping.
TEST(CsvToInt, ReadsTheLeadingNumber) {
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {" 7x", 7},
        {"-3", -3},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"4\r", 4},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"- 3", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(csvToInt(text), value) << text;
}

TEST(CsvToFloat, ReadsTheLeadingNumberAndRefusesNonFinite) {
    EXPECT_FLOAT_EQ(csvToFloat("0.05"), 0.05f);
    EXPECT_FLOAT_EQ(csvToFloat(" 2.5s"), 2.5f);
    // 1e999 is beyond the range of float and is refused like the spelled-out inf and nan.
    for (const char* text : {"", "x", "inf", "nan", "1e999"}) EXPECT_EQ(csvToFloat(text), 0.0f) << text;
}

// Stricter than csvToInt, which takes 7 from 7x. 99999999999 still counts as an int although a
// 32-bit int cannot hold it, so true speaks for the form of the cell and not for its range.
TEST(CsvIsNumber, AWholeCellIsOneNumberWithBlanksAround) {
    const std::tuple<const char*, bool, bool> cases[] = {
        // text, csvIsInt, csvIsFloat
        {"12", true, true},      {" -3 ", true, true},  {"+5", true, true},    {"2.5", false, true},
        {"7x", false, false},    {"", false, false},    {"-", false, false},   {"4\r", true, true},
        {"1e999", false, false}, {"nan", false, false}, {"1 2", false, false}, {"99999999999", true, true},
    };
    for (const auto& [text, isInt, isFloat] : cases) {
        EXPECT_EQ(csvIsInt(text), isInt) << text;
        EXPECT_EQ(csvIsFloat(text), isFloat) << text;
    }
}

}  // namespace
