// Table reader for the map and animation tables: the shared CSV dialect, with
// the last column of the widest line dropped from every row (the map table's
// lines end with a separator, so that column is the empty one after it).
#pragma once

#include "src/data/CsvReader.h"

class CsvParser : public CsvReader {
public:
    // Created on first use; lives until the process ends.
    static CsvParser* getInstance();

private:
    CsvParser() : CsvReader(1) {}
};
