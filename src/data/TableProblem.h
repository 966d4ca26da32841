// One break of a table file's rules: the table row and cell it sits in, and
// what is wrong there. The reader that parsed the file turns the row into
// the file's line number, blank lines counted.
#pragma once

#include <cstddef>
#include <string>

struct TableProblem {
    static constexpr int kKeyLine = -1;    // the line of column keys (line 2)
    static constexpr int kWholeFile = -2;  // the file as a whole, no cell

    int row = kWholeFile;  // table row (row 0 is line 3), kKeyLine or kWholeFile
    size_t cell = 0;       // cell of that line, from 0
    std::string what;

    // A cell as a message quotes it: short, and without control characters.
    static std::string quoted(const std::string& cell) {
        constexpr size_t kLongest = 24;
        std::string out = "\"";
        for (char c : cell.substr(0, kLongest)) out += static_cast<unsigned char>(c) < ' ' ? '?' : c;
        return out + (cell.size() > kLongest ? "...\"" : "\"");
    }
};
