// Text nested far deeper than a reader that follows the nesting on the call
// stack survives: 200,000 brackets, about the depth that overflows 8 MB.
#pragma once

#include <string>
#include <vector>

namespace ogtest {

inline constexpr int kDeepNesting = 200000;

// The brackets left open; opened and closed again (well-formed JSON); and
// closed as the value of `key` in an object, where a reader looks first.
inline std::vector<std::string> deepBracketFiles(const std::string& key) {
    const std::string open(kDeepNesting, '[');
    const std::string closed = open + std::string(kDeepNesting, ']');
    return {open, closed, "{\"" + key + "\": " + closed + "}"};
}

}  // namespace ogtest
