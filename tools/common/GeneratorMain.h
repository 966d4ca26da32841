// The command line every content generator takes: `--out DIR` writes its
// files, `--list` prints their names, and options of its own take one value
// each (`--res DIR`, `--sample FILE`, ...). Anything else, an option missing
// its value, or nothing to do prints the usage line and exits 2.
// Required for: the main of og_artgen, og_fontgen and og_skelart.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace toolkit {

struct GeneratorOptions {
    std::string out;
    bool list = false;
    std::map<std::string, std::string> values;  // by option, e.g. "--res"

    // The value given for `option` (the last one when given twice), else `fallback`.
    std::string value(const std::string& option, const std::string& fallback = "") const;
};

struct GeneratorCommand {
    const char* usage;                // the options line, after "usage: "
    std::vector<std::string> valued;  // the program's own options, each taking one value
    std::vector<std::string> writes;  // of those, the ones that write something, as --out does
};

// Parses the command line and runs `generate`: exits 0 when it succeeds, 1 when it fails.
int generatorMain(int argc, char** argv, const GeneratorCommand& command,
                  const std::function<bool(const GeneratorOptions&)>& generate);

}  // namespace toolkit
