// Reading the committed text content of res/ the way both picture
// generators must agree on: names relative to res/, our CSV dialect and a
// file order that does not depend on the file system.
// Every reader is forgiving: a missing file reads as empty.
// Required for: og_artgen's inputs and og_skelart's plan.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace toolkit {

// The whole file; "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// `name`, written inside a file in `folder`, as a name relative to res/.
std::string resName(const std::string& folder, const std::string& name);

// The page picture of a sheet: "Effect/BallDie.plist" -> "Effect/BallDie.png".
std::string pageOf(const std::string& plist);

// Rows of our CSV dialect: line 1 is a title, line 2 the keys, rows follow;
// cells may be quoted.
std::vector<std::vector<std::string>> csvRows(const std::string& text);

// Every regular file below `dir`, sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& dir);

}  // namespace toolkit
