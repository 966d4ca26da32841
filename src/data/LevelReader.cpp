/*
 * Builds a level's starting board from its CSV file. readFile() fetches the parsed table, and
 * build() turns it into a record without touching files. The order in build() matters: the key
 * line comes first, because each bubble needs its offsets and colour count, and the shuffle waits
 * until every random code has become a colour.
 */
#include "src/data/LevelReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "src/data/CCSVParse.h"
#include "src/data/LevelMode.h"
#include "src/data/LevelRules.h"
#include "src/data/Overlay.h"

namespace {

constexpr int kRandomBatCode = 60;
constexpr int kRandomDiscolorCode = 64;
constexpr int kFirstSpecialKind = 5;

// n must be above 0. The colour count is clamped to 1..5 by LevelRules, and the shuffle passes 2
// or more.
int randomBelow(int n) { return static_cast<int>(lrand48() % n); }

void readLevelValues(const CsvRow& keys, NormalObj& record) {
    using R = LevelRules;
    const auto value = [&](R::Value v) { return R::value(v, csvKey(keys, v)); };
    record.mode = value(R::Mode);
    record.shotCount = value(R::Shots);
    record.colorCount = value(R::Colours);
    record.goalCount = value(R::Goal);
    record.starScore1 = value(R::Star1);
    record.starScore2 = value(R::Star2);
    record.starScore3 = value(R::Star3);
    record.colOffset = value(R::ColOffset);
    record.rowOffset = value(R::RowOffset);
}

BallObj readBall(const CsvRow& row, const NormalObj& record) {
    using R = LevelRules;
    const auto cell = [&](R::Cell c) { return R::cell(c, csvCell(row, c)); };
    BallObj ball(cell(R::Kind), cell(R::Overlay), cell(R::Column), cell(R::Row), 0);
    // The column offset decides for both shifts. With offsets 2 and 3, column 5, row 7 becomes
    // column 3, row 4; with a column offset of 0 or less the cell stays as read.
    if (record.colOffset > 0) {
        ball.col -= record.colOffset;
        ball.row -= record.rowOffset;
    }
    // The drawn colour is at most 4, below kFirstSpecialKind, so these bubbles join the shuffle
    // too. The code's overlay replaces the one in the file.
    if (ball.kind == kRandomBatCode) {
        ball.kind = randomBelow(record.colorCount);
        ball.overlay = Overlay::BatCarrier;
    } else if (ball.kind == kRandomDiscolorCode) {
        ball.kind = randomBelow(record.colorCount);
        ball.overlay = Overlay::Discolor;
    }
    return ball;
}

// Deals the same colours out again, so the number of bubbles per colour is unchanged. Special
// kinds and overlays stay where they are. Both passes use the same test, so `next` cannot run past
// the list.
void shuffleColours(std::vector<BallObj>& balls) {
    std::vector<int> colours;
    for (const BallObj& ball : balls) {
        if (ball.kind < kFirstSpecialKind) colours.push_back(ball.kind);
    }
    for (size_t i = 1; i < colours.size(); ++i) {
        std::swap(colours[i], colours[randomBelow(static_cast<int>(i + 1))]);
    }
    size_t next = 0;
    for (BallObj& ball : balls) {
        if (ball.kind < kFirstSpecialKind) ball.kind = colours[next++];
    }
}

}  // namespace

std::string LevelReader::fileName(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "LevelData/Level_%03d.csv", level);
    return name;
}

CsvTable LevelReader::readFile(int level) { return CCSVParse::getInstance()->parserCsvFile(fileName(level)); }

bool LevelReader::keepsFileColours(int level) {
    return level <= 2 || level == 11 || level == 20 || level == 34;
}

// From level 27 on, 14 shots become 9, while 13 stay 13.
int LevelReader::shotsAtLoad(int level, int fileShots) {
    return level > 26 && fileShots > 13 ? fileShots - 5 : fileShots;
}

LevelReader::Result LevelReader::build(const CsvTable& props, int level) {
    // No level file: an empty board with the record's defaults (our choice;
    // the play screen only needs a record without balls).
    Result result;
    if (props.empty()) return result;

    NormalObj& record = result.record;
    readLevelValues(props.front(), record);
    // Comparing with 0 also suits negative offsets: -3 % 2 is -1, which counts as odd.
    result.bubbleposPY = record.rowOffset % 2 == 0 ? 1 : 0;
    // Row 0 is the free-text line under the keys, not a bubble.
    for (size_t r = 1; r < props.size(); ++r) record.balls.push_back(readBall(props[r], record));
    if (!keepsFileColours(level)) shuffleColours(record.balls);
    if (record.mode == LevelMode::Wheel) record.goalCount = 1;
    record.shotCount = shotsAtLoad(level, record.shotCount);
    return result;
}
