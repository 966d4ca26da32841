// Where the built-in resources are, found from the program's own path: an
// installed program reads ../share/orbglimmers/res, one run from the build
// tree reads the build's res folder beside it (or the resource folder the
// build was configured with).
#pragma once

#include <string>

namespace sim {

// Set (to anything), the program has no built-in folder, only its --res
// ones: tests use it to run the program as if it had lost its resources.
constexpr const char* kHideBuiltInResources = "ORBGLIMMERS_NO_BUILT_IN_RES";

// The running program's path ("" when the system does not say).
std::string programPath();
// The built-in resource folder for a program at `program`; "" when no
// candidate exists or the folder is hidden.
std::string builtInResourceDir(const std::string& program);

}  // namespace sim
