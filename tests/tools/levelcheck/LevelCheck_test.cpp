// The level checker plays real levels with the built program's two players
// and reports figures that hold together, with the curve's picture beside the
// report and the check on unseen seeds; its calibration rule has unit tests
// of its own (tools/levelcheck/test_*.py), run from here so that CTest sees
// them.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(OG_SOURCE_DIR) + "/tools/levelcheck";

// A file that is missing or cannot be opened reads as an empty string, so a tool that wrote
// nothing shows up in the callers' checks on the content.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// std::system returns a wait status rather than an exit code, so it has to be unpacked. A shell
// that could not start or was killed gives -1, which no test takes for success.
int exitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Dropping the leading bar makes cells[0] the first real cell, and the closing bar adds no empty
// one: "| 1 | 0 of 1 |" gives "1" and "0 of 1". The row must not be empty, or substr throws.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

// Splits and converts, so "120/340" gives 120 and 340. A part that does not begin with a number
// makes std::stod throw, which fails the running test.
std::vector<double> numbersOf(const std::string& cell, char separator = '/') {
    std::vector<double> out;
    std::stringstream in(cell);
    for (std::string part; std::getline(in, part, separator);) out.push_back(std::stod(part));
    return out;
}

// Level 1's row of the level tool's manifest: level, mode, shots, colours,
// goal, star1, star2, star3, ...
std::vector<double> intendedLevelOne() {
    std::stringstream text(slurp(std::string(OG_SOURCE_DIR) + "/tests/levels/levels_manifest.csv"));
    // The comma in the prefix keeps levels 10 and up from matching. Without a row for level 1 the
    // result is empty, which the caller's size check catches.
    for (std::string line; std::getline(text, line);)
        if (line.rfind("1,", 0) == 0) return numbersOf(line, ',');
    return {};
}

// The process id in the folder's name keeps test processes that run side by side apart. SetUp
// clears the folder first, since an earlier process with the same id may have left files there.
class LevelCheck : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("og-levelcheck-test-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(LevelCheck, LevelOneWithTwoSeedsGivesASaneRow) {
    const fs::path report = dir / "report.md", figures = dir / "figures.json";
    // Both output streams go to one file, so a failing run can show what the tool printed.
    const std::string command = "python3 '" + kTool +
                                "/levelcheck.py' --levels 1 --seeds 2 --check-seeds 1 --jobs 4 --program '" +
                                OG_PROGRAM + "' --report '" + report.string() + "' --json '" +
                                figures.string() + "' >'" + (dir / "out").string() + "' 2>&1";
    ASSERT_EQ(exitCodeOf(command), 0) << slurp(dir / "out");

    std::vector<std::string> rows;
    std::stringstream text(slurp(report));
    for (std::string line; std::getline(text, line);)
        if (line.rfind("| 1 |", 0) == 0) rows.push_back(line);
    // The level's row, then its row in the check on unseen seeds.
    ASSERT_EQ(rows.size(), 2u) << slurp(report);
    // The second matching row holds the level's eleven figures; the first is the four-cell row of
    // the check, read further down.
    const std::vector<std::string> cells = cellsOf(rows[1]);
    ASSERT_EQ(cells.size(), 11u) << rows[1];
    const std::vector<double> intended = intendedLevelOne();
    ASSERT_GE(intended.size(), 8u);
    const int shots = int(intended[2]);
    EXPECT_EQ(cells[1], "classic");
    EXPECT_EQ(std::stoi(cells[2]), shots);
    const double casualRate = std::stod(cells[3]), expertRate = std::stod(cells[4]);
    // With two seeds a player wins none, one or both games, so no other percentage is possible.
    for (double rate : {casualRate, expertRate}) EXPECT_TRUE(rate == 0 || rate == 50 || rate == 100) << rate;
    // The score cell is parsed just when the casual player won at least once; its two numbers must
    // then be in rising order.
    if (casualRate > 0) {
        const std::vector<double> scores = numbersOf(cells[6]);
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_GT(scores[0], 0);
        EXPECT_LE(scores[0], scores[1]);
    }
    EXPECT_EQ(numbersOf(cells[8]), (std::vector<double>{intended[5], intended[6], intended[7]}));
    const std::vector<double> earned = numbersOf(cells[9]);
    ASSERT_EQ(earned.size(), 4u);
    // The four star counts must add up to the two seeds.
    EXPECT_EQ(earned[0] + earned[1] + earned[2] + earned[3], 2);

    const std::vector<std::string> checked = cellsOf(rows[0]);
    ASSERT_EQ(checked.size(), 4u) << rows[0];
    EXPECT_TRUE(checked[1] == "0 of 1" || checked[1] == "1 of 1") << checked[1];

    rapidjson::Document doc;
    doc.Parse(slurp(figures).c_str());
    // Text that does not parse leaves the document null, so this stops the test before a member
    // lookup on something that is not an object.
    ASSERT_TRUE(doc.IsObject());
    const auto& runs = doc["runs"];
    // Two players times two seeds make four runs; the game on the unseen seed is not among them.
    ASSERT_EQ(runs.Size(), 4u);
    std::map<std::string, int> wins, played;
    for (const auto& run : runs.GetArray()) {
        const std::string player = run["profile"].GetString();
        ++played[player];
        EXPECT_EQ(run["exit"].GetInt(), 0);
        EXPECT_EQ(run["shots"].GetInt(), shots);
        EXPECT_GT(run["frames"].GetInt(), 0);
        const bool won = std::string(run["result"].GetString()) == "won";
        wins[player] += won ? 1 : 0;
        if (won) {
            EXPECT_TRUE(run["goal_seen"].GetBool());
            EXPECT_GE(run["shots_used"].GetInt(), 1);
            EXPECT_LE(run["shots_used"].GetInt(), shots);
        }
    }
    EXPECT_EQ(played, (std::map<std::string, int>{{"casual", 2}, {"expert", 2}}));
    // Each win out of two games is worth 50 points, which ties the report's percentages to the
    // results in the JSON file. A player without a win counts as 0.
    EXPECT_DOUBLE_EQ(casualRate, 50.0 * wins["casual"]);
    EXPECT_DOUBLE_EQ(expertRate, 50.0 * wins["expert"]);
    EXPECT_NE(slurp(report).find("Wall time:"), std::string::npos);
    EXPECT_NE(slurp(report).find("(levels-curve.svg)"), std::string::npos);
    const std::string picture = slurp(dir / "levels-curve.svg");
    // Searching backwards from position 0 can match just at the start, so the picture must open
    // with the svg tag.
    EXPECT_EQ(picture.rfind("<svg ", 0), 0u) << picture.substr(0, 200);
    EXPECT_NE(picture.find("</svg>"), std::string::npos);
}

TEST_F(LevelCheck, CalibrationRuleUnitTestsPass) {
    const std::string command = "python3 -m unittest discover -s '" + kTool + "' -p 'test_*.py' >'" +
                                (dir / "out").string() + "' 2>&1";
    EXPECT_EQ(exitCodeOf(command), 0) << slurp(dir / "out");
}

TEST_F(LevelCheck, CommittedLevelsKeepTheirCalibration) {
    const std::string command = "python3 '" + std::string(OG_SOURCE_DIR) +
                                "/tools/levels/make_levels.py' --check >'" + (dir / "out").string() +
                                "' 2>&1";
    EXPECT_EQ(exitCodeOf(command), 0) << slurp(dir / "out");
}

}  // namespace
