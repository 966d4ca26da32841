// What each table file of the game must hold, by its name: rows at all (every
// table); for a level file its level values and bubbles (LevelRules); for
// the map table one row per level, in level order, with a place on a map
// page; for the decoration table numbers where the map reads them and a page
// of 1..7; for the animation table a delay and a frame count. The readers
// check each file they read against these rules and warn once about a file
// that breaks them; the data check lists every break.
#pragma once

#include <string>
#include <vector>

#include "src/data/CsvTable.h"
#include "src/data/TableProblem.h"

class TableRules {
public:
    // The most frames one preloaded animation may name: real ones have 10 at
    // most, and a runaway count would stall the title, which builds every
    // frame's name.
    static constexpr int kMaxAnimationFrames = 999;

    // The frame count taken from an animation row's cell: 0 when it is
    // outside 0..kMaxAnimationFrames, as for a cell without a number.
    static int animationFrames(const std::string& cell);

    // The breaks of the rules for the file `name` in its parsed table.
    static std::vector<TableProblem> problems(const std::string& name, const CsvTable& table);
};
