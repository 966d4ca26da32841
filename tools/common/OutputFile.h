// Writing a generated file: the folders on the way are made first, and a
// failure is said on stderr under the program's name before returning false.
// Required for: the canvas, the sheet and font writers.
#pragma once

#include <string>

namespace toolkit {

// "<program>: <what>" on stderr.
void complain(const std::string& what);

bool makeParentFolders(const std::string& path);

// Writes the bytes of `text` as they are.
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace toolkit
