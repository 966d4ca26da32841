/*
 * Reads and orders input files, and works on resource names purely as text. CSV text is cut into
 * lines first and into cells second, so a quoted cell can hold commas but not a line break.
 */
#include "tools/common/ResInputs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace toolkit {

namespace fs = std::filesystem;

namespace {

// Inside quotes a doubled quote stands for one: a,"b,""c""" gives the cells a and b,"c".
std::vector<std::string> splitLine(const std::string& line) {
    // Starting with one cell makes n commas give n + 1 cells, empty ones included.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string resName(const std::string& folder, const std::string& name) {
    // Works on the text alone, without touching the disk: "Layout/UI" and "../a.png" give
    // "Layout/a.png".
    return (fs::path(folder) / name).lexically_normal().generic_string();
}

std::string pageOf(const std::string& plist) { return plist.substr(0, plist.rfind('.')) + ".png"; }

std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    int nonEmpty = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Blank lines are dropped before counting, so the title and keys are the first two lines
        // with content.
        if (++nonEmpty <= 2) continue;
        rows.push_back(splitLine(line));
    }
    return rows;
}

std::vector<fs::path> filesBelow(const fs::path& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    // A folder that cannot be opened sets ec and yields an empty list.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace toolkit
