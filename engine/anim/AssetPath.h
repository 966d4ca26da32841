// Names inside a description file are relative to that file's folder.
#pragma once

#include <string>

namespace eng {

// `path` as seen from `folder` ("" or absolute paths stay as they are).
inline std::string resolveAgainstFolder(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty() || path.front() == '/') return path;
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

}  // namespace eng
