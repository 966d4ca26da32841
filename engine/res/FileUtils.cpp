/*
 * Resolves names to paths through an ordered list of folders and reads whole files from there.
 * Both public readers share readFile, which uses the same lookup as isFileExist. Relative names
 * found in a search path are remembered in found_, so a change to the paths must clear it, or
 * names would keep resolving to the old folders.
 */
#include "engine/res/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"

namespace eng {

namespace {

std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

// An empty path stays empty: adding a slash would turn the working folder into the root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// The error_code overload reports a filesystem error as false instead of throwing.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An empty variable counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/orbglimmers/; with neither variable it starts at "./".
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return withSlash(xdg) + "orbglimmers/";
    const char* home = std::getenv("HOME");
    return withSlash(home && *home ? home : ".") + ".local/share/orbglimmers/";
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new FileUtils());
    return *slot;
}

void FileUtils::destroyInstance() { instanceSlot().reset(); }

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    found_.clear();
    std::string folder = withSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), folder);
    } else {
        searchPaths_.push_back(folder);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    found_.clear();
    searchPaths_.clear();
    for (const auto& p : paths) addSearchPath(p);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    if (searchPaths_.empty()) return isRegularFile(name) ? name : std::string();
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    // The first folder holding the file wins: with "mods/" before "data/", "a.png" gives
    // "mods/a.png" when both exist.
    for (const auto& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return found_.emplace(name, std::move(candidate)).first->second;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

template <class Buffer>
bool FileUtils::readFile(const std::string& name, Buffer& out) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        log::missingAsset(name);
        return false;
    }
    // Opening at the end makes tellg() the file's size; the seek back to 0 must come before the
    // read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        log::brokenAsset(name, "unreadable");
        return false;
    }
    std::streamoff size = in.tellg();
    in.seekg(0);
    // tellg() gives -1 on failure, which as a size_t would ask for an enormous buffer, so it is
    // raised to 0. An empty file reads zero bytes and still counts as success.
    out.resize(size_t(std::max<std::streamoff>(size, 0)));
    if (!in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size()))) {
        log::brokenAsset(name, "unreadable");
        out.clear();
        return false;
    }
    return true;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> data;
    readFile(name, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    readFile(name, text);
    return text;
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withSlash(path); }

std::string FileUtils::directoryOf(const std::string& name) {
    auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace eng
