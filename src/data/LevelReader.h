// Turns a level file into the level record: the nine level values of its key
// line, the bubbles of its lines 4 on with the offsets taken off (each number
// within what a level can hold, LevelRules, or else 0), the file
// codes for random bat carriers and colour-changing bubbles resolved, the
// colours shuffled (except on the hand-made guide levels), the wheel goal and
// the shot cut of the later levels. Draws come from the process generator
// (lrand48), so a seeded run builds the same board.
#pragma once

#include <string>

#include "src/data/CsvTable.h"
#include "src/data/NormalObj.h"

class LevelReader {
public:
    struct Result {
        NormalObj record;
        int bubbleposPY = 1;  // 1 when the row offset is even, 0 when odd
    };

    // "LevelData/Level_%03d.csv" (at least three digits).
    static std::string fileName(int level);
    // The level file read with CCSVParse; empty when missing.
    static CsvTable readFile(int level);
    // The record for `level` from its parsed file. An empty table gives the
    // record defaults and no balls.
    static Result build(const CsvTable& props, int level);

    // Levels whose file colours are kept as drawn: 1, 2, 11, 20 and 34.
    static bool keepsFileColours(int level);
    // The shots the player gets from a file's shot count.
    static int shotsAtLoad(int level, int fileShots);
};
