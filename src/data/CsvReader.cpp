/*
 * Turns CSV text into rows of (key, cell) pairs by walking its lines twice: the first walk only
 * counts lines and cells, so the size can be bounded before anything is stored, and the second
 * keeps the raw lines that are then split. Reading from a file also checks the finished table
 * against the rules for its path and logs the first break with a count of the rest. lines_ and
 * lineNumbers_ grow in step and describe the last text parsed, so brokenCells has to run before
 * the same reader parses another text.
 */
#include "src/data/CsvReader.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"
#include "src/data/TableRules.h"

namespace {

// No content file comes near this; a text whose table would (a very wide
// line padded onto many short rows) is refused rather than exhausting memory.
constexpr size_t kMaxTableBytes = size_t{1} << 26;

// Calls onLine(line, number) for every non-empty line of the text, numbered
// from 1 as an editor counts them.
template <class OnLine>
void forEachLine(std::string_view text, OnLine&& onLine) {
    size_t start = 0;
    size_t number = 0;
    while (start < text.size()) {
        // Counted before the blank-line test, so in "a\n\nb" the line "b" is number 3.
        ++number;
        size_t end = text.find('\n', start);
        const bool hasBreak = end != std::string_view::npos;
        if (!hasBreak) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Windows line ends: the "\r" is part of the break, not of the last cell.
        if (hasBreak && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) onLine(line, number);
        start = end + 1;
    }
}

// Reads the cell that starts at `pos`; appends its text to `cell` when given.
// Returns the position of the separator that ends it, or the line's size.
size_t scanCell(std::string_view line, size_t pos, char separator, std::string* cell) {
    // A quote is special only as the cell's first character. The cell "a""b"c gives a"bc: the
    // doubled quote becomes one, the next closes, and the tail is appended below. Without a
    // closing quote the cell runs to the end of the line, separators included.
    if (pos < line.size() && line[pos] == '"') {
        ++pos;
        while (pos < line.size()) {
            const char c = line[pos];
            if (c == '"') {
                if (pos + 1 < line.size() && line[pos + 1] == '"') {
                    if (cell) cell->push_back('"');
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            if (cell) cell->push_back(c);
            ++pos;
        }
    }
    size_t end = line.find(separator, pos);
    if (end == std::string_view::npos) end = line.size();
    if (cell) cell->append(line.substr(pos, end - pos));
    return end;
}

template <class OnCell>
void forEachCell(std::string_view line, char separator, OnCell&& onCell) {
    size_t pos = 0;
    // The end test comes after the read, so a trailing separator yields one more, empty cell: "a,"
    // gives "a" and "".
    for (;;) {
        std::string cell;
        pos = scanCell(line, pos, separator, &cell);
        onCell(std::move(cell));
        if (pos >= line.size()) return;
        ++pos;
    }
}

size_t countCells(std::string_view line, char separator) {
    size_t count = 0;
    size_t pos = 0;
    for (;;) {
        // Shares scanCell with the splitting code, so quoted separators are counted the same way,
        // but builds no strings.
        pos = scanCell(line, pos, separator, nullptr);
        ++count;
        if (pos >= line.size()) return count;
        ++pos;
    }
}

std::vector<std::string> splitCells(std::string_view line, char separator) {
    std::vector<std::string> cells;
    forEachCell(line, separator, [&](std::string&& cell) { cells.push_back(std::move(cell)); });
    return cells;
}

}  // namespace

CsvTable CsvReader::parserCsvFile(const std::string& path) {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    CsvTable table = parserCsvText(files.getStringFromFile(path), path);
    // The parse above has already reset the reader's lines; leaving here keeps a missing file from
    // being reported as one that breaks its table's rules.
    if (!files.isFileExist(path)) return table;
    const std::vector<std::string> broken = brokenCells(path, table);
    if (!broken.empty()) {
        const size_t more = broken.size() - 1;
        eng::log::brokenAsset(path,
                              broken.front() + (more ? " (and " + std::to_string(more) + " more)" : ""));
    }
    return table;
}

std::vector<std::string> CsvReader::brokenCells(const std::string& name, const CsvTable& table) const {
    std::vector<std::string> out;
    for (const TableProblem& p : TableRules::problems(name, table)) {
        if (p.row == TableProblem::kWholeFile) {
            out.push_back(p.what);
            continue;
        }
        // The key line is the second kept line; row r the (r + 3)-th.
        const size_t kept = p.row == TableProblem::kKeyLine ? 1 : size_t(p.row) + 2;
        const size_t line = kept < lineNumbers_.size() ? lineNumbers_[kept] : kept + 1;
        out.push_back("line " + std::to_string(line) + ", cell " + std::to_string(p.cell + 1) + ": " +
                      p.what);
    }
    return out;
}

CsvTable CsvReader::parserCsvText(std::string_view text, const std::string& name) {
    lines_.clear();
    size_t lineCount = 0;
    size_t width = 0;
    size_t keyBytes = 0;
    lineNumbers_.clear();
    forEachLine(text, [&](std::string_view line, size_t) {
        width = std::max(width, countCells(line, separator_));
        // The key line's size stands for the key text that is copied into each row.
        if (++lineCount == 2) keyBytes = line.size();
    });
    const auto keepLines = [&] {
        forEachLine(text, [&](std::string_view line, size_t number) {
            lines_.emplace_back(line);
            lineNumbers_.push_back(number);
        });
    };
    // Without a third non-empty line there are no rows, but the lines are still kept for lines()
    // and brokenCells.
    if (lineCount < 3) {
        keepLines();
        return {};
    }
    // The comparison keeps the unsigned subtraction from wrapping. With one dropped column, a
    // widest line of "a,b," has 3 cells and leaves 2 columns.
    const size_t columns = width > static_cast<size_t>(droppedColumns_) ? width - droppedColumns_ : 0;
    const size_t rows = lineCount - 2;
    const size_t perRow = columns * sizeof(CsvRow::value_type) + keyBytes + sizeof(CsvRow);
    // Dividing the limit avoids an overflowing product, and rows is at least 1 here. On refusal
    // lines_ stays empty, since nothing has been kept yet.
    if (perRow > kMaxTableBytes / rows) {
        eng::log::brokenAsset(name, "table too large");
        return {};
    }

    lines_.reserve(lineCount);
    lineNumbers_.reserve(lineCount);
    keepLines();
    std::vector<std::string> keys = splitCells(lines_[1], separator_);
    // Pads a key line narrower than the widest line with empty keys, so keys[k] below is in range
    // for k < columns; it never shortens the list.
    keys.resize(std::max(keys.size(), columns));

    CsvTable table;
    table.reserve(rows);
    for (size_t j = 2; j < lines_.size(); ++j) {
        std::vector<std::string> cells = splitCells(lines_[j], separator_);
        CsvRow row;
        row.reserve(columns);
        for (size_t k = 0; k < columns; ++k) {
            // Short lines are padded with empty cells and cells past columns are dropped, so the
            // rows all have the same width.
            row.emplace_back(keys[k], k < cells.size() ? std::move(cells[k]) : std::string());
        }
        table.push_back(std::move(row));
    }
    return table;
}
