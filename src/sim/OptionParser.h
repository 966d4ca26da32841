// Reads the command line into HarnessOptions. Every option comes from one
// table, so the parser and --help cannot drift apart. "--name VALUE" and
// "--name=VALUE" are both accepted.
#pragma once

#include <string>
#include <vector>

#include "src/sim/HarnessOptions.h"

namespace sim {

struct OptionParseResult {
    HarnessOptions options;
    // Empty when the command line was fine.
    std::string error;
    bool ok() const { return error.empty(); }
};

// `args` excludes the program name.
OptionParseResult parseOptions(const std::vector<std::string>& args);
// The usage text: one line per option, in table order.
std::string optionsHelp();

}  // namespace sim
