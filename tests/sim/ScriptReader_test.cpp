/*
 * Checks the parser that turns script text, one JSON object on a line, into a list of typed lines.
 * Good text gives one entry for each line that is not blank, in order, with the fields its kind
 * uses. A bad line fails the whole script: the list comes back empty and the error starts with the
 * number of that line. Reading from a file is checked only for a file that is missing.
 */
#include "src/sim/ScriptReader.h"

#include <gtest/gtest.h>

#include "support/DeepNesting.h"

namespace {

using Kind = sim::ScriptLine::Kind;

TEST(ScriptReaderTest, ReadsEveryLineKind) {
    sim::Script s = sim::parseScript(
        "{\"frames\":12}\n"
        "{\"touch\":\"moved\",\"x\":10.5,\"y\":-3}\n"
        "\n"
        "{\"tap\":\"StartLayer/btn_start\"}\n"
        "{\"key\":\"back\"}\n"
        "{\"message\":\"Touch_false\"}\n"
        "{\"video_closed\":true}\n"
        "{\"advance_clock\":3600.5}\n"
        "{\"until\":\"scene:GameScene\",\"max_frames\":300}\n"
        "{\"until\":\"won\"}\n"
        "{\"dump\":\"a.json\"}\n"
        "  {\"screenshot\":\"a.png\"}  \r\n");
    ASSERT_TRUE(s.ok()) << s.error;
    // Twelve lines of text, one of them blank, give eleven entries.
    ASSERT_EQ(s.lines.size(), 11u);
    EXPECT_EQ(s.lines[0].kind, Kind::Frames);
    EXPECT_EQ(s.lines[0].frames, 12);
    EXPECT_EQ(s.lines[1].kind, Kind::Touch);
    EXPECT_EQ(s.lines[1].phase, eng::TouchPhase::Moved);
    // Both numbers are exact as floats, so a plain comparison is enough.
    EXPECT_EQ(s.lines[1].point, eng::Vec2(10.5f, -3.f));
    EXPECT_EQ(s.lines[2].kind, Kind::Tap);
    EXPECT_EQ(s.lines[2].text, "StartLayer/btn_start");
    EXPECT_EQ(s.lines[2].lineNumber, 4);  // blank lines still count
    EXPECT_EQ(s.lines[3].kind, Kind::Key);
    EXPECT_EQ(s.lines[4].text, "Touch_false");
    EXPECT_EQ(s.lines[5].kind, Kind::VideoClosed);
    EXPECT_DOUBLE_EQ(s.lines[6].seconds, 3600.5);
    EXPECT_EQ(s.lines[7].text, "scene:GameScene");
    // The limit of an until line is stored in the same field as the count of a frames line.
    EXPECT_EQ(s.lines[7].frames, 300);
    // Without max_frames the line gets the default limit, so a wait is never left without an end.
    EXPECT_EQ(s.lines[8].frames, sim::ScriptLine::kDefaultUntilFrames);
    EXPECT_EQ(s.lines[9].kind, Kind::Dump);
    EXPECT_EQ(s.lines[10].kind, Kind::Screenshot);
    // This line has spaces on both sides and a carriage return before its newline, and is read
    // like the others.
    EXPECT_EQ(s.lines[10].text, "a.png");
}

TEST(ScriptReaderTest, AllFourTouchPhases) {
    sim::Script s = sim::parseScript(
        "{\"touch\":\"began\",\"x\":0,\"y\":0}\n{\"touch\":\"moved\",\"x\":0,\"y\":0}\n"
        "{\"touch\":\"ended\",\"x\":0,\"y\":0}\n{\"touch\":\"cancelled\",\"x\":0,\"y\":0}\n");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(s.lines[0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(s.lines[1].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(s.lines[2].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(s.lines[3].phase, eng::TouchPhase::Cancelled);
}

// The limit itself is allowed in both directions. One second further back, -253402300800, is among
// the refused lines below.
TEST(ScriptReaderTest, AnAdvanceOfTheClockMaySpanTheWholeCalendarEitherWay) {
    sim::Script s = sim::parseScript("{\"advance_clock\":253402300799}\n{\"advance_clock\":-253402300799}\n");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_DOUBLE_EQ(s.lines[0].seconds, 253402300799.0);
    EXPECT_DOUBLE_EQ(s.lines[1].seconds, -253402300799.0);
}

struct BadLine {
    const char* text;
    // A piece of the error that shows which rule refused the line.
    const char* mentions;
};

class BadScriptLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLineTest, FailsNamingTheLine) {
    // The bad line is the third; two good ones come first.
    sim::Script s =
        sim::parseScript(std::string("{\"frames\":1}\n\n") + GetParam().text + "\n{\"frames\":2}\n");
    ASSERT_FALSE(s.ok());
    // The good first line is dropped too, so a caller cannot run half of a broken script.
    EXPECT_TRUE(s.lines.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. The number is 3 because the blank second line counts.
    EXPECT_EQ(s.error.rfind("script line 3: ", 0), 0u) << s.error;
    EXPECT_NE(s.error.find(GetParam().mentions), std::string::npos) << s.error;
}

// Besides plain wrong values, these cases fix some less obvious rules. A second object on the same
// line makes it "not JSON", and two kinds in one object are refused. A key that belongs to another
// kind, such as x beside frames, is an error and is not ignored. Numbers written as strings are
// not converted. A wait needs at least one frame, while a plain frames line may ask for 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptLineTest,
    ::testing::Values(BadLine{"{\"frames\":", "not JSON"}, BadLine{"{\"frames\":1} {}", "not JSON"},
                      BadLine{"[1,2]", "one JSON object"}, BadLine{"{}", "no line kind"},
                      BadLine{"{\"jump\":1}", "no line kind"}, BadLine{"{\"frames\":-1}", "frames"},
                      BadLine{"{\"frames\":2.5}", "frames"}, BadLine{"{\"frames\":1,\"tap\":\"a\"}", "both"},
                      BadLine{"{\"frames\":1,\"x\":3}", "unexpected key \"x\""},
                      BadLine{"{\"touch\":\"pressed\",\"x\":1,\"y\":1}", "began, moved"},
                      BadLine{"{\"touch\":\"began\",\"x\":1}", "\"x\" and \"y\""},
                      BadLine{"{\"touch\":\"began\",\"x\":\"1\",\"y\":1}", "\"x\" and \"y\""},
                      BadLine{"{\"tap\":\"\"}", "tap"}, BadLine{"{\"tap\":7}", "tap"},
                      BadLine{"{\"key\":\"menu\"}", "back"}, BadLine{"{\"message\":5}", "message"},
                      BadLine{"{\"video_closed\":false}", "true"},
                      BadLine{"{\"advance_clock\":\"1h\"}", "seconds"},
                      BadLine{"{\"advance_clock\":1e13}", "advance_clock"},
                      BadLine{"{\"advance_clock\":-253402300800}", "advance_clock"},
                      BadLine{"{\"until\":\"scene:\"}", "KIND:NAME"},
                      BadLine{"{\"until\":\":x\"}", "KIND:NAME"},
                      BadLine{"{\"until\":\"won\",\"max_frames\":0}", "max_frames"},
                      BadLine{"{\"dump\":\"\"}", "dump"}, BadLine{"{\"screenshot\":null}", "screenshot"}));

// A line nested deeper than the call stack could follow is one more bad line.
TEST(ScriptReaderTest, DeepNestingIsABadLine) {
    for (const std::string& text : ogtest::deepBracketFiles("frames")) {
        sim::Script s = sim::parseScript(text + "\n{\"frames\":1}\n");
        // Only the size is printed on failure, as the text itself is one very long run of
        // brackets.
        EXPECT_FALSE(s.ok()) << text.size();
        EXPECT_EQ(s.error.rfind("script line 1: ", 0), 0u) << s.error;
        EXPECT_TRUE(s.lines.empty());
    }
}

TEST(ScriptReaderTest, MissingFileIsAnError) {
    sim::Script s = sim::loadScript("/nonexistent/script.jsonl");
    EXPECT_FALSE(s.ok());
    // The error has to name the path, so the user can see which file was meant.
    EXPECT_NE(s.error.find("/nonexistent/script.jsonl"), std::string::npos);
}

TEST(ScriptReaderTest, EmptyTextIsAnEmptyScript) {
    // Lines of nothing but spaces count as blank, and a script without any entries is still valid.
    sim::Script s = sim::parseScript("\n  \n");
    EXPECT_TRUE(s.ok());
    EXPECT_TRUE(s.lines.empty());
}

}  // namespace
