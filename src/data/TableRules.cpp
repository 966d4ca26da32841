/*
 * Checks a parsed table against the rules for its file name and collects the breaks as
 * TableProblem entries. problems() turns an empty table away first, then hands level files to
 * LevelRules and runs the other known tables through lists of column rules. The map table gets a
 * further check of its row order. A file name with no rules of its own only has to have rows.
 */
#include "src/data/TableRules.h"

#include <climits>

#include "src/data/BubbleDataCenter.h"
#include "src/data/LevelRules.h"

namespace {

// A map page is one design screen.
constexpr int kPageWidth = 720;
constexpr int kPageHeight = 1280;
// Pages the map places buttons on; 7 to 9 have places of their own.
constexpr int kMapPages = 9;
constexpr int kDecorationPages = 7;

// A number a table's reader takes from one cell of every row.
struct ColumnRule {
    size_t cell;
    const char* name;
    bool whole;  // a whole number, else any decimal number
    int low;
    int high;
};

// Cell 0, the level number, is left to checkMapOrder().
constexpr ColumnRule kMapColumns[] = {
    {1, "x", false, 0, kPageWidth},
    {2, "y", false, 0, kPageHeight},
    {3, "page", true, 1, kMapPages},
};
// The kind spans the whole int range, so only a cell that is no whole number breaks its rule.
constexpr ColumnRule kDecorationColumns[] = {
    {3, "x", false, 0, kPageWidth},
    {4, "y", false, 0, kPageHeight},
    {5, "kind", true, INT_MIN, INT_MAX},
    {6, "page", true, 1, kDecorationPages},
};
// The frame count has the same limits as animationFrames(), so a count reported here as outside
// its range is one the reader takes as 0.
constexpr ColumnRule kAnimationColumns[] = {
    {3, "delay", false, 0, INT_MAX},
    {4, "frame count", true, 0, TableRules::kMaxAnimationFrames},
};

// Taking the rules as an array reference keeps their number N, so lists of different lengths need
// no separate count.
template <size_t N>
void checkColumns(const CsvTable& table, const ColumnRule (&rules)[N], std::vector<TableProblem>& out) {
    // Starts at row 0, unlike the level files, whose row 0 is free text.
    for (size_t r = 0; r < table.size(); ++r) {
        for (const ColumnRule& rule : rules) {
            const std::string& text = csvCell(table[r], rule.cell);
            const bool number = rule.whole ? csvIsInt(text) : csvIsFloat(text);
            // A double holds every int exactly, so one comparison serves whole and decimal columns
            // alike.
            const double value = rule.whole ? double(csvToInt(text)) : double(csvToFloat(text));
            // Stays empty when the cell is fine; a cell gets at most one message per rule.
            std::string what;
            if (!number)
                what = std::string(rule.name) + ": " + TableProblem::quoted(text) + " is not a number";
            else if (value < rule.low || value > rule.high)
                what = std::string(rule.name) + ": " + text + " is outside " + std::to_string(rule.low) +
                       ".." + std::to_string(rule.high);
            if (!what.empty()) out.push_back({int(r), rule.cell, what});
        }
    }
}

// Row n of the map table places level n + 1; its first cell names that level.
void checkMapOrder(const CsvTable& table, std::vector<TableProblem>& out) {
    const size_t levels = size_t(BubbleDataCenter::kMaxLevel);
    // A wrong row count is reported once for the whole file, and the rows present are still
    // compared below.
    if (table.size() != levels)
        out.push_back({TableProblem::kWholeFile, 0,
                       std::to_string(table.size()) + " rows, not one for each of the " +
                           std::to_string(levels) + " levels"});
    for (size_t r = 0; r < table.size(); ++r) {
        const std::string& level = csvCell(table[r], 0);
        // One missing row shows up in every row after it: without level 5, row 4 names 6 where 5
        // belongs, row 5 names 7, and so on.
        if (!csvIsInt(level) || csvToInt(level) != int(r + 1))
            out.push_back(
                {int(r), 0,
                 "level: " + TableProblem::quoted(level) + " where " + std::to_string(r + 1) + " belongs"});
    }
}

// Looks only at the start and end of the name; the level number between them is not checked.
bool isLevelFile(const std::string& name) {
    return name.starts_with("LevelData/Level_") && name.ends_with(".csv");
}

}  // namespace

// A count over the limit is dropped, not cut down: 1200 gives 0, not 999.
int TableRules::animationFrames(const std::string& cell) {
    const int count = csvToInt(cell);
    return count >= 0 && count <= kMaxAnimationFrames ? count : 0;
}

std::vector<TableProblem> TableRules::problems(const std::string& name, const CsvTable& table) {
    if (table.empty()) return {{TableProblem::kWholeFile, 0, "no rows"}};
    std::vector<TableProblem> out;
    if (isLevelFile(name)) {
        out = LevelRules::problems(table);
    } else if (name == "CSV/LevelMapData.csv") {
        checkMapOrder(table, out);
        checkColumns(table, kMapColumns, out);
    } else if (name == "env.csv") {
        checkColumns(table, kDecorationColumns, out);
    } else if (name == "animation.csv") {
        checkColumns(table, kAnimationColumns, out);
    }
    return out;
}
