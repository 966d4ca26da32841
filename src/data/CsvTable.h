// The in-memory form of every CSV file the game reads: a table of rows, each
// row an ordered list of (column key, cell text) pairs. Cells stay text; the
// readers of each table convert the cells they use with csvToInt/csvToFloat.
// Required for: the level file, the map tables and the preload tables.
#pragma once

#include <string>
#include <utility>
#include <vector>

using CsvRow = std::vector<std::pair<std::string, std::string>>;
using CsvTable = std::vector<CsvRow>;

// Leading blanks, an optional sign, then the leading decimal digits; 0 when
// there are none. Saturates at the int range instead of overflowing.
int csvToInt(const std::string& text);

// Leading decimal number (as strtof reads it); 0 when there is none or when
// the text names an infinity or NaN.
float csvToFloat(const std::string& text);
