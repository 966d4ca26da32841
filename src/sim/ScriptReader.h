// Reads an input script: one JSON object per line, blank lines skipped.
// Each object has exactly one of the line kinds as its key, plus the fields
// that kind allows ("x"/"y" for touch, "max_frames" for until); anything
// else is an error naming the line.
#pragma once

#include <string>
#include <vector>

#include "src/sim/ScriptLine.h"

namespace sim {

struct Script {
    std::vector<ScriptLine> lines;
    // "script line N: ..." for the first bad line; empty when all were good.
    std::string error;
    bool ok() const { return error.empty(); }
};

Script parseScript(const std::string& text);
// Reads the file ("-" = standard input); a missing file is an error.
Script loadScript(const std::string& path);

}  // namespace sim
