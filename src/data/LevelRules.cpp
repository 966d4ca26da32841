/*
 * Holds one table of rules for the key line and one for the bubble lines, and uses both in two
 * ways. value() and cell() give the reader a usable number, while problems() reports each cell
 * that breaks its rule. Because they share the tables, a changed range moves the reading and the
 * report together.
 */
#include "src/data/LevelRules.h"

#include <algorithm>
#include <array>

#include "src/data/LevelMode.h"
#include "src/data/Overlay.h"

namespace {

constexpr int kColumns = 11;
constexpr int kRows = 100;
constexpr int kGridCells = kColumns * kRows;
constexpr int kMaxStarScore = 999999;
constexpr int kMaxShots = 99;
constexpr int kMaxColours = 5;

struct Span {
    int low;
    int high;
};

// A named rule: the value lies in one of its spans.
struct Rule {
    const char* name;
    std::array<Span, 2> spans;
    // Spans in use. A rule with one span leaves the second zero-filled as 0..0, and counting it
    // would let 0 pass as a shot count.
    size_t count = 1;

    bool holds(int v) const {
        return std::any_of(spans.begin(), spans.begin() + count,
                           [v](const Span& s) { return v >= s.low && v <= s.high; });
    }
    // The ranges as a message shows them: "0..8 or 49..64" for the kind, "0..2 or 4" for the
    // overlay.
    std::string allowed() const {
        std::string text;
        for (size_t i = 0; i < count; ++i) {
            if (i > 0) text += " or ";
            text += std::to_string(spans[i].low);
            if (spans[i].high != spans[i].low) text += ".." + std::to_string(spans[i].high);
        }
        return text;
    }
};

// Indexed by LevelRules::Value, so the entries must keep the order of that enum.
constexpr Rule kValueRules[LevelRules::kValues] = {
    {"mode", {{{LevelMode::Classic, LevelMode::Hit}}}},
    {"shots", {{{1, kMaxShots}}}},
    {"colours", {{{1, kMaxColours}}}},
    {"goal", {{{1, kGridCells}}}},
    {"star score 1", {{{1, kMaxStarScore}}}},
    {"star score 2", {{{1, kMaxStarScore}}}},
    {"star score 3", {{{1, kMaxStarScore}}}},
    {"column offset", {{{-(kColumns - 1), kColumns - 1}}}},
    {"row offset", {{{-kRows, kRows}}}},
};

// Indexed by LevelRules::Cell, in the order of that enum.
constexpr Rule kCellRules[LevelRules::kCells] = {
    // Colours and the shot kinds, then the special kinds and file codes.
    {"kind", {{{0, 8}, {49, 64}}}, 2},
    {"column", {{{0, kColumns - 1}}}},
    {"row", {{{-kRows, kRows}}}},
    {"overlay", {{{Overlay::None, Overlay::BatCarrier}, {Overlay::Discolor, Overlay::Discolor}}}, 2},
};

// The fallback is 0 even where the rule itself excludes 0: 120 shots are read as 0, not as 99.
int taken(const Rule& rule, const std::string& text) {
    const int n = csvToInt(text);
    return rule.holds(n) ? n : 0;
}

// The break of `rule` in `text`, if any, placed at (row, cell).
void check(const Rule& rule, const std::string& text, int row, size_t cell, std::vector<TableProblem>& out) {
    // Tested before the range, since text without a number is read as 0 and would pass unnoticed
    // wherever 0 is allowed.
    if (!csvIsInt(text)) {
        out.push_back(
            {row, cell,
             std::string(rule.name) + ": " + TableProblem::quoted(text) + " is not a whole number"});
    } else if (const int n = csvToInt(text); !rule.holds(n)) {
        out.push_back(
            {row, cell, std::string(rule.name) + ": " + std::to_string(n) + " is outside " + rule.allowed()});
    }
}

}  // namespace

int LevelRules::value(Value v, const std::string& text) {
    // A count of 9 gives 5 and a count of 0 gives 1, so the reader's modulo never divides by 0.
    // problems() still reports both.
    if (v == Colours) return std::clamp(csvToInt(text), 1, kMaxColours);
    return taken(kValueRules[v], text);
}

int LevelRules::cell(Cell c, const std::string& text) { return taken(kCellRules[c], text); }

std::vector<TableProblem> LevelRules::problems(const CsvTable& table) {
    std::vector<TableProblem> out;
    // front() needs at least one row.
    if (table.empty()) return out;
    const CsvRow& keys = table.front();
    for (size_t v = 0; v < kValues; ++v)
        check(kValueRules[v], csvKey(keys, v), TableProblem::kKeyLine, v, out);
    // Row 0 is the free-text line under the key line.
    for (size_t r = 1; r < table.size(); ++r)
        for (size_t c = 0; c < kCells; ++c) check(kCellRules[c], csvCell(table[r], c), int(r), c, out);
    return out;
}
