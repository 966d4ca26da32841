/*
 * Provides one shared reader, so a new parse replaces its lines().
 */
#include "src/data/CsvParser.h"

CsvParser* CsvParser::getInstance() {
    static CsvParser instance;
    return &instance;
}
