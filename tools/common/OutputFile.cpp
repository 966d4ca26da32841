/*
 * Writes text byte for byte, making the folders first and reporting each failure with the path
 * concerned.
 */
#include "tools/common/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace toolkit {

void complain(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
}

bool makeParentFolders(const std::string& path) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent, and asking to create an empty path would be an error. A
    // folder that already exists is not one.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) complain("cannot make the folder of " + path);
    return !ec;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    if (!makeParentFolders(path)) return false;
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) complain("cannot write " + path);
    return static_cast<bool>(out);
}

}  // namespace toolkit
