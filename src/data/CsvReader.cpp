#include "src/data/CsvReader.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"

namespace {

// No content file comes near this; a text whose table would (a very wide
// line padded onto many short rows) is refused rather than exhausting memory.
constexpr size_t kMaxTableBytes = size_t{1} << 26;

// Calls onLine for every non-empty line of the text.
template <class OnLine>
void forEachLine(std::string_view text, OnLine&& onLine) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool hasBreak = end != std::string_view::npos;
        if (!hasBreak) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Windows line ends: the "\r" is part of the break, not of the last cell.
        if (hasBreak && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) onLine(line);
        start = end + 1;
    }
}

// Reads the cell that starts at `pos`; appends its text to `cell` when given.
// Returns the position of the separator that ends it, or the line's size.
size_t scanCell(std::string_view line, size_t pos, char separator, std::string* cell) {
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
    return parserCsvText(eng::FileUtils::getInstance().getStringFromFile(path), path);
}

CsvTable CsvReader::parserCsvText(std::string_view text, const std::string& name) {
    lines_.clear();
    size_t lineCount = 0;
    size_t width = 0;
    size_t keyBytes = 0;
    forEachLine(text, [&](std::string_view line) {
        width = std::max(width, countCells(line, separator_));
        if (++lineCount == 2) keyBytes = line.size();
    });
    if (lineCount < 3) {
        forEachLine(text, [&](std::string_view line) { lines_.emplace_back(line); });
        return {};
    }
    const size_t columns = width > static_cast<size_t>(droppedColumns_) ? width - droppedColumns_ : 0;
    const size_t rows = lineCount - 2;
    const size_t perRow = columns * sizeof(CsvRow::value_type) + keyBytes + sizeof(CsvRow);
    if (perRow > kMaxTableBytes / rows) {
        eng::log::missingAsset(name, "table too large");
        return {};
    }

    lines_.reserve(lineCount);
    forEachLine(text, [&](std::string_view line) { lines_.emplace_back(line); });
    std::vector<std::string> keys = splitCells(lines_[1], separator_);
    keys.resize(std::max(keys.size(), columns));

    CsvTable table;
    table.reserve(rows);
    for (size_t j = 2; j < lines_.size(); ++j) {
        std::vector<std::string> cells = splitCells(lines_[j], separator_);
        CsvRow row;
        row.reserve(columns);
        for (size_t k = 0; k < columns; ++k) {
            row.emplace_back(keys[k], k < cells.size() ? std::move(cells[k]) : std::string());
        }
        table.push_back(std::move(row));
    }
    return table;
}
