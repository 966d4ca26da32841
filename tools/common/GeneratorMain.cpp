/*
 * Parsing is strict: the first argument that is not understood ends it, and the generator's
 * callback runs only once the whole command line is read and asks for some work. Thus a mistyped
 * option never leaves half the files written.
 */
#include "tools/common/GeneratorMain.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace toolkit {

namespace {

std::optional<GeneratorOptions> parse(int argc, char** argv, const std::vector<std::string>& valued) {
    GeneratorOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue =
            arg == "--out" || std::find(valued.begin(), valued.end(), arg) != valued.end();
        if (arg == "--list") {
            options.list = true;
        } else if (!takesValue || i + 1 >= argc) {
            // An unknown argument and a valued option that ends the line both land here, as in
            // `--out` with nothing after it.
            return std::nullopt;
        } else if (arg == "--out") {
            options.out = argv[++i];
        } else {
            // The next argument is taken as it stands, leading dashes or not, and a repeated
            // option overwrites the earlier value.
            options.values[arg] = argv[++i];
        }
    }
    return options;
}

// An empty value counts as not given, so an empty `--out` alone is no work.
bool hasWork(const GeneratorOptions& options, const std::vector<std::string>& writes) {
    return options.list || !options.out.empty() ||
           std::any_of(writes.begin(), writes.end(),
                       [&](const std::string& option) { return !options.value(option).empty(); });
}

}  // namespace

std::string GeneratorOptions::value(const std::string& option, const std::string& fallback) const {
    const auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
}

int generatorMain(int argc, char** argv, const GeneratorCommand& command,
                  const std::function<bool(const GeneratorOptions&)>& generate) {
    const std::optional<GeneratorOptions> options = parse(argc, argv, command.valued);
    if (!options || !hasWork(*options, command.writes)) {
        std::fprintf(stderr, "usage: %s\n", command.usage);
        return 2;
    }
    return generate(*options) ? 0 : 1;
}

}  // namespace toolkit
