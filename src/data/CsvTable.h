// The in-memory form of every CSV file the game reads: a table of rows, each
// row an ordered list of (column key, cell text) pairs. Cells stay text; the
// readers of each table convert the cells they use with csvToInt/csvToFloat.
// Required for: the level file, the map tables and the preload tables.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using CsvRow = std::vector<std::pair<std::string, std::string>>;
using CsvTable = std::vector<CsvRow>;

// The key or the text of cell k of a row; empty past its end.
const std::string& csvKey(const CsvRow& row, size_t k);
const std::string& csvCell(const CsvRow& row, size_t k);

// Leading blanks, an optional sign, then the leading decimal digits; 0 when
// there are none. Saturates at the int range instead of overflowing.
int csvToInt(const std::string& text);

// Leading decimal number (as strtof reads it); 0 when there is none or when
// the text names an infinity or NaN.
float csvToFloat(const std::string& text);

// Whether the whole cell is one number, blanks around it allowed: what the
// checks of the table files expect where the readers convert a cell.
bool csvIsInt(const std::string& text);    // an optional sign and decimal digits
bool csvIsFloat(const std::string& text);  // a finite decimal number
