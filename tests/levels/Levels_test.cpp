// Every committed level, read through the game's own readers, keeps the rules
// a playable board needs. The intended records come from the level tool's
// manifest, so a file that the reader understands differently shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Shutdown.h"
#include "engine/res/FileUtils.h"
#include "src/data/CCSVParse.h"
#include "src/data/CsvParser.h"
#include "src/data/LevelHeaders.h"
#include "src/data/LevelReader.h"

namespace {

// The manifest, the level headers and the map button table are each asserted to hold exactly this
// many entries, so adding a level means growing those three together with this number.
constexpr int kLevels = 200;
// Kinds with rules of their own: a hub anchors bubbles in each mode, a boss anchors them only in
// mode 3, animals form the goal blocks of mode 1, and a ceiling bubble must not appear in a level
// file.
constexpr int kCeiling = 49, kBoss = 50, kHub = 51, kAnimal = 53;
// Eleven cells fill the 720 pixel width exactly, which makes a cell about 65.45 pixels wide.
constexpr double kW = 720.0, kH = 1280.0, kCell = kW / 11.0;

using Cell = std::pair<int, int>;

// A sparse hex board keyed by (column, row). Set bubbleposPY before asking for columns or
// neighbours, because it decides which rows are shifted half a cell to the right.
struct Board {
    std::map<Cell, int> kinds;
    int bubbleposPY = 1;

    bool shiftedRow(int row) const {
        // Comparing with zero keeps negative rows right: -1 % 2 is -1 in C++, so a test for 1
        // would call row -1 even. Wheel boards are not held to rows from 0 up.
        const bool odd = row % 2 != 0;
        return bubbleposPY == 1 ? odd : !odd;
    }
    int columns(int row) const { return shiftedRow(row) ? 10 : 11; }
    // A shifted row touches columns x and x + 1 in the rows above and below, an unshifted one x -
    // 1 and x. With bubbleposPY 1, cell (3, 1) touches (3, 0), (4, 0), (2, 1), (4, 1), (3, 2) and
    // (4, 2). The result may name empty cells or cells off the board, so callers must filter it.
    std::vector<Cell> neighbours(Cell c) const {
        const auto [x, y] = c;
        if (shiftedRow(y))
            return {{x + 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}};
        return {{x, y - 1}, {x - 1, y - 1}, {x - 1, y}, {x - 1, y + 1}, {x, y + 1}, {x + 1, y}};
    }
    bool has(Cell c) const { return kinds.count(c) != 0; }
};

// Connected blocks of the cells of one kind.
std::vector<std::vector<Cell>> blocksOf(const Board& board, int kind) {
    std::set<Cell> left;
    for (const auto& [cell, k] : board.kinds) {
        if (k == kind) left.insert(cell);
    }
    std::vector<std::vector<Cell>> blocks;
    while (!left.empty()) {
        // The block doubles as the queue of its own flood fill, started from the smallest cell
        // left.
        std::vector<Cell> block{*left.begin()};
        left.erase(left.begin());
        // An index is used because push_back may move the vector's storage, which would break an
        // iterator or a range loop.
        for (size_t i = 0; i < block.size(); ++i) {
            for (const Cell& n : board.neighbours(block[i])) {
                // Erase returns 1 only for a cell of this kind that no block has taken yet, so a
                // cell joins exactly one block.
                if (left.erase(n)) block.push_back(n);
            }
        }
        blocks.push_back(block);
    }
    return blocks;
}

// The cells the start-of-play drop pass keeps: those joined to an anchor.
size_t heldCount(const Board& board, int mode) {
    std::vector<Cell> frontier;
    std::set<Cell> held;
    for (const auto& [cell, kind] : board.kinds) {
        // Row 0 holds bubbles except on the wheel (mode 2), where only the hub does.
        const bool anchor = kind == kHub || (mode == 3 && kind == kBoss) || (mode != 2 && cell.second == 0);
        if (anchor && held.insert(cell).second) frontier.push_back(cell);
    }
    for (size_t i = 0; i < frontier.size(); ++i) {
        for (const Cell& n : board.neighbours(frontier[i])) {
            // Support passes through a bubble of whatever kind. The insert result keeps a cell
            // from being queued twice, which also ends the loop.
            if (board.has(n) && held.insert(n).second) frontier.push_back(n);
        }
    }
    return held.size();
}

// The wheel's wall check at rotation 0: the bubble stays inside the borders.
bool insideWheelArea(Cell c, const NormalObj& r, int bubbleposPY) {
    // The top border is 0.90625 * 1280 = 1160, and the wheel's reference line lies three quarters
    // of a cell below it, at about 1110.9.
    const double topLine = 0.90625 * kH - 0.75 * kCell;
    const double nodeX = kCell / 2 + r.colOffset * kCell + (bubbleposPY == 0 ? kCell / 2 : 0.0);
    const double nodeY = topLine - (r.rowOffset - 2) * kCell;
    Board parity;
    parity.bubbleposPY = bubbleposPY;
    const bool shifted = parity.shiftedRow(c.second);
    // With bubbleposPY 0 the node itself moves half a cell right, so unshifted rows take that half
    // back. Both settings therefore give the same screen x for a shifted row, and likewise for an
    // unshifted one.
    const double x =
        kCell * c.first + (bubbleposPY == 1 ? (shifted ? kCell / 2 : 0.0) : (shifted ? 0.0 : -kCell / 2));
    // Rows are kCell - 7, about 58.45 pixels, apart because hex rows nest into each other. Row 0
    // comes out 3 pixels below the node.
    const double y = kCell - 10 - (kCell - 7) * (c.second + 1);
    const double sx = nodeX + x, sy = nodeY + y, rad = kCell / 2;
    // The whole circle must fit, not just its centre: between 0 and 720 across and between 480 and
    // 1160 up. Touching a border already fails.
    return sx - rad > 0 && sx + rad < kW && sy + rad < 0.90625 * kH && sy - rad > 0.375 * kH;
}

// The fields follow manifest columns 1 to 10 in order, because readManifest fills them by
// position. Reordering either side alone would compare the wrong values.
struct Intended {
    int mode, shots, colours, goal, star1, star2, star3, colOffset, rowOffset, balls;
};

std::vector<Intended> readManifest() {
    const CsvTable table =
        CCSVParse::getInstance()->parserCsvFile(OG_SOURCE_DIR "/tests/levels/levels_manifest.csv");
    std::vector<Intended> out;
    for (const CsvRow& row : table) {
        std::vector<int> v;
        for (const auto& pair : row) v.push_back(csvToInt(pair.second));
        // Padding a short row with zeros keeps the reads up to v[10] in range.
        v.resize(11);
        out.push_back({v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]});
    }
    return out;
}

// Keeps blank lines inside the text but adds none for a final newline: "a\n\nb\n" gives "a", ""
// and "b". That lets checkLevel count bubble lines and spot blank ones.
std::vector<std::string> rawLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class CommittedLevels : public ::testing::Test {
protected:
    // Runs once for the suite, so relative names such as CSV/LevelMapData.csv resolve in the
    // game's own res folder for each test here.
    static void SetUpTestSuite() { eng::FileUtils::getInstance().setSearchPaths({OG_SOURCE_DIR "/res"}); }
    static void TearDownTestSuite() { eng::shutdown(); }
};

// Meant for modes 1 and 3 only: mode 1 counts animals, and anything else is treated as a boss
// level. The kind belonging to the other mode may not appear at all.
void checkBlocks(const Board& board, const NormalObj& r, int level) {
    const int kind = r.mode == 1 ? kAnimal : kBoss;
    const int other = r.mode == 1 ? kBoss : kAnimal;
    for (const auto& [cell, k] : board.kinds) EXPECT_NE(k, other) << "level " << level;
    // Neighbouring animals flood into one block. Two single-cell animals side by side become one
    // block of 2, which fails the size check and leaves the count one short of the goal.
    const auto blocks = blocksOf(board, kind);
    EXPECT_EQ(static_cast<int>(blocks.size()), r.goalCount)
        << "level " << level << ": one goal unit per block";
    std::map<Cell, size_t> owner;
    for (size_t b = 0; b < blocks.size(); ++b) {
        const size_t size = blocks[b].size();
        if (r.mode == 1) {
            EXPECT_TRUE(size == 1 || size == 3 || size == 7) << "level " << level << ": animal of " << size;
        } else {
            // Seven is a cell with its six neighbours, but only the size is checked here, not the
            // shape.
            EXPECT_EQ(size, 7u) << "level " << level << ": boss block";
        }
        for (const Cell& c : blocks[b]) owner[c] = b;
    }
    for (const auto& [cell, b] : owner) {
        for (const Cell& n : board.neighbours(cell)) {
            const auto it = owner.find(n);
            if (it != owner.end()) {
                EXPECT_EQ(it->second, b) << "level " << level << ": blocks touch";
            }
        }
    }
}

void checkLevel(int level, const Intended& want, const LevelHeaders& headers) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string text = eng::FileUtils::getInstance().getStringFromFile(LevelReader::fileName(level));
    const std::vector<std::string> lines = rawLines(text);
    // The reads of lines[2] below need this. A failed ASSERT leaves only this function, so the
    // caller still goes on to the next level.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_FALSE(lines[2].empty()) << "line 3 must hold a placeholder";
    for (size_t i = 3; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty()) << "blank bubble line " << i + 1;

    // Seeding the drand48 family by level makes whatever is drawn from it while building the level
    // repeat on each run.
    srand48(level);
    const auto loaded = LevelReader::build(LevelReader::readFile(level), level);
    const NormalObj& r = loaded.record;
    EXPECT_EQ(r.mode, want.mode);
    EXPECT_EQ(r.shotCount, want.shots);
    EXPECT_EQ(r.colorCount, want.colours);
    EXPECT_EQ(r.goalCount, want.goal);
    EXPECT_EQ(r.starScore1, want.star1);
    EXPECT_EQ(r.starScore2, want.star2);
    EXPECT_EQ(r.starScore3, want.star3);
    EXPECT_EQ(r.colOffset, want.colOffset);
    EXPECT_EQ(r.rowOffset, want.rowOffset);
    EXPECT_EQ(static_cast<int>(r.balls.size()), want.balls);
    // Three lines come before the bubbles. Counting raw lines as well as parsed balls catches a
    // line that the reader skips or merges.
    EXPECT_EQ(static_cast<int>(lines.size()) - 3, want.balls);
    // Headers are indexed from zero, levels from one.
    EXPECT_EQ(headers.modeAt(level - 1), r.mode);
    EXPECT_GE(r.shotCount, 3);
    EXPECT_LT(r.starScore1, r.starScore2);
    EXPECT_LT(r.starScore2, r.starScore3);

    Board board;
    board.bubbleposPY = loaded.bubbleposPY;
    for (const BallObj& ball : r.balls) {
        const Cell cell{ball.col, ball.row};
        // emplace leaves an existing cell alone and reports false, so a duplicate is caught
        // instead of silently replacing the first ball.
        EXPECT_TRUE(board.kinds.emplace(cell, ball.kind).second)
            << "two balls at " << ball.col << "," << ball.row;
        // Kinds 0 to 4 are plain colours and must lie within the level's own palette: with
        // colorCount 4, a ball of kind 4 fails.
        if (ball.kind < 5) {
            EXPECT_GE(ball.kind, 0);
            EXPECT_LT(ball.kind, r.colorCount);
        }
        EXPECT_NE(ball.kind, kCeiling);
        if (r.mode != 2) {
            EXPECT_GE(ball.row, 0);
            EXPECT_TRUE(ball.col >= 0 && ball.col < board.columns(ball.row)) << ball.col << "," << ball.row;
        } else {
            // Wheel cells are relative to the hub, so column and row limits say nothing here and
            // the check is made in screen pixels.
            EXPECT_TRUE(insideWheelArea(cell, r, loaded.bubbleposPY)) << ball.col << "," << ball.row;
        }
    }
    // Must run before the hub lookup below, because operator[] on the map adds a missing cell and
    // would change the size compared here.
    EXPECT_EQ(heldCount(board, r.mode), board.kinds.size()) << "bubbles that fall at the start";

    const int hubs = static_cast<int>(
        std::count_if(r.balls.begin(), r.balls.end(), [](const BallObj& b) { return b.kind == kHub; }));
    if (r.mode == 2) {
        EXPECT_EQ(hubs, 1);
        EXPECT_GT(r.colOffset, 0);
        // A missing hub cell reads as kind 0 and fails the comparison.
        EXPECT_EQ(board.kinds[Cell(0, 0)], kHub) << "the hub sits at the file cell (colOffset, rowOffset)";
    } else {
        EXPECT_EQ(hubs, 0);
        EXPECT_EQ(r.colOffset, 0);
    }
    if (r.mode == 0) {
        const auto roof =
            std::count_if(r.balls.begin(), r.balls.end(), [](const BallObj& b) { return b.row == 0; });
        EXPECT_LE(r.goalCount, 11);
        // The goal counts empty cells in the top row of 11. With 5 bubbles there, 6 cells are
        // already open, so a goal of 6 would be met before the first shot and 7 is the lowest that
        // passes.
        EXPECT_LT(11 - roof, r.goalCount) << "goal already met by the starting board";
    }
    if (r.mode == 1 || r.mode == 3) checkBlocks(board, r, level);
}

TEST_F(CommittedLevels, EveryLevelKeepsTheBoardRules) {
    const std::vector<Intended> manifest = readManifest();
    // These size checks guard the [level - 1] reads in the loop.
    ASSERT_EQ(manifest.size(), static_cast<size_t>(kLevels));
    LevelHeaders::createInstance();
    LevelHeaders::getInstance()->readJson();
    const LevelHeaders& headers = *LevelHeaders::getInstance();
    ASSERT_EQ(headers.list().size(), static_cast<size_t>(kLevels));
    for (int level = 1; level <= kLevels; ++level) {
        EXPECT_EQ(headers.list()[level - 1].id, level);
        checkLevel(level, manifest[level - 1], headers);
    }
    // The headers reference points into this instance, so it may go only after the loop.
    LevelHeaders::deleteInstance();
}

TEST_F(CommittedLevels, FixedLevelsHoldWhatTheyIntroduce) {
    const std::map<int, int> modes = {{1, 0}, {4, 2}, {11, 1}, {21, 3}};
    for (const auto& [level, mode] : modes) {
        EXPECT_EQ(LevelReader::build(LevelReader::readFile(level), level).record.mode, mode) << level;
    }
    // Cells the guides point at, as level to {column, row}. Moving a bubble away from one of them
    // in the level file fails here.
    const std::map<int, Cell> guides = {{1, {6, 4}}, {2, {9, 5}}, {5, {3, 20}}, {8, {0, 16}}};
    for (const auto& [level, cell] : guides) {
        const NormalObj r = LevelReader::build(LevelReader::readFile(level), level).record;
        EXPECT_TRUE(
            std::any_of(r.balls.begin(), r.balls.end(),
                        [&](const BallObj& b) { return b.col == cell.first && b.row == cell.second; }))
            << "guide cell of level " << level;
    }
}

TEST_F(CommittedLevels, FirstGuideRedShotPopsAGroup) {
    const NormalObj r = LevelReader::build(LevelReader::readFile(1), 1).record;
    // bubbleposPY stays at its default of 1, so row 4 is unshifted and the guide's neighbours
    // above and below are in columns 5 and 6.
    Board board;
    for (const BallObj& b : r.balls) board.kinds[{b.col, b.row}] = b.kind;
    const Cell guide{6, 4};
    ASSERT_EQ(board.kinds[guide], 2);
    // Rows count downwards, so the lowest bubble has the largest row number.
    int lowest = 0;
    for (const auto& [cell, kind] : board.kinds) lowest = std::max(lowest, cell.second);
    EXPECT_EQ(lowest, guide.second) << "the guide bubble hangs in the bottom row, open to the shot";
    int redNeighbours = 0;
    // has() must come first: operator[] alone would add empty neighbours to the board.
    for (const Cell& n : board.neighbours(guide)) redNeighbours += board.has(n) && board.kinds[n] == 2;
    EXPECT_GE(redNeighbours, 1) << "the red shot, the guide bubble and a neighbour make three";
}

TEST_F(CommittedLevels, MapButtonsWindUpTheMap) {
    const CsvTable rows = CsvParser::getInstance()->parserCsvFile("CSV/LevelMapData.csv");
    ASSERT_EQ(rows.size(), static_cast<size_t>(kLevels));
    // Both starting values lie outside the map, so the first button passes the comparisons with
    // the one before.
    double lastHeight = -1;
    std::pair<double, double> last{-1000, -1000};
    for (int i = 0; i < kLevels; ++i) {
        ASSERT_EQ(rows[i].size(), 4u) << "the reader drops the empty column after the trailing separator";
        const int x = csvToInt(rows[i][1].second), y = csvToInt(rows[i][2].second),
                  page = csvToInt(rows[i][3].second);
        EXPECT_EQ(csvToInt(rows[i][0].second), i + 1);
        ASSERT_TRUE(page >= 1 && page <= 9);
        // Pages stack upwards at 1280 pixels each while y in the table runs down: page 1 with y
        // 1097 gives a height of 179. The index is zero-based, so the 245 pixel drop starts at
        // level 102.
        double height = page * 1280 - y - 4 - (i > 100 ? 245 : 0);
        // Pages 7 to 9 replace the general height with bases of their own. Up to index 100, page 7
        // matches the general rule, as 7 * 1280 - 4 is 8956.
        if (page == 7) height = (i <= 100 ? 8956 : 8941) - y;
        if (page == 8) height = (i <= 100 ? 10236 : 9746) - y;
        if (page == 9) height = 10895 - y;
        // Moves from the table's corner to the button's centre, the same 33.5 and 29 that
        // MapGeometry's test expects.
        const std::pair<double, double> pos{x + 33.5, height - 29};
        EXPECT_GT(height, lastHeight) << "level " << i + 1 << " sits above the one before";
        EXPECT_GT(std::hypot(pos.first - last.first, pos.second - last.second), 40.0) << "level " << i + 1;
        EXPECT_TRUE(pos.first > 30 && pos.first < 690 && pos.second > 0 && pos.second < 6968)
            << "level " << i + 1;
        lastHeight = height;
        last = pos;
    }
}

}  // namespace
