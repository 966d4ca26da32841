/*
 * Provides one shared reader, so a new parse replaces its lines().
 */
#include "src/data/CCSVParse.h"

CCSVParse* CCSVParse::getInstance() {
    static CCSVParse instance;
    return &instance;
}
