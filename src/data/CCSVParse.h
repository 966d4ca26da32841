// Table reader for the level files and the effect table: the shared CSV
// dialect, keeping every column of the widest line.
#pragma once

#include "src/data/CsvReader.h"

class CCSVParse : public CsvReader {
public:
    // Created on first use; lives until the process ends.
    static CCSVParse* getInstance();

private:
    CCSVParse() : CsvReader(0) {}
};
