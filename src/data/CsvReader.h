// The one CSV dialect every table file shares, and the state a reader keeps:
// the separator and the raw lines of the file it read last.
//
// Lines break at "\n"; a "\r" right before the "\n" belongs to the line end,
// and empty lines vanish. Cells split at ","; a cell opening with a double
// quote is quoted ("" inside gives one quote, the closing quote ends it, and
// text after it up to the next "," is kept). Line 1 is ignored, line 2 holds
// the column keys, every further line is one row of N (key, cell) pairs,
// where N is the widest line's cell count minus the reader's dropped columns.
// Required for: CsvParser and CCSVParse, which differ only in that count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/data/CsvTable.h"

class CsvReader {
public:
    // Reads a file through the engine's search paths; a missing file gives
    // an empty table. A file that breaks the rules of its table (TableRules)
    // is named in one warning, once per file, and read as it is.
    CsvTable parserCsvFile(const std::string& path);
    // The same rules on text already in memory; `name` only labels the log.
    CsvTable parserCsvText(std::string_view text, const std::string& name = "<memory>");
    // Each break of the rules of the table file `name` in `table`, the table
    // this reader made last: "line L, cell C: what" (lines and cells counted
    // from 1, blank lines too), or "what" for the file as a whole.
    std::vector<std::string> brokenCells(const std::string& name, const CsvTable& table) const;

    char separator() const { return separator_; }
    // Non-empty lines of the last text read, line ends removed.
    const std::vector<std::string>& lines() const { return lines_; }

protected:
    explicit CsvReader(int droppedColumns) : droppedColumns_(droppedColumns) {}

private:
    char separator_ = ',';
    int droppedColumns_;
    std::vector<std::string> lines_;
    std::vector<size_t> lineNumbers_;  // in the text, from 1, of each of lines_
};
