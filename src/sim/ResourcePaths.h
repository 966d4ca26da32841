// Where the built-in resources are, found from the program's own path: an
// installed program reads ../share/orbglimmers/res, one run from the build
// tree reads the build's res folder beside it (or the resource folder the
// build was configured with).
#pragma once

#include <string>

namespace sim {

// The running program's path ("" when the system does not say).
std::string programPath();
// The built-in resource folder for a program at `program`; "" when no
// candidate exists.
std::string builtInResourceDir(const std::string& program);

}  // namespace sim
