// Finds and reads the game's files. Names are looked up in each search path
// in order, so an override folder placed in front shadows the built-in one.
// Required for: every loader (images, atlases, fonts, tables, levels).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();
    static void destroyInstance();

    // A search path is a folder, absolute or relative to the working folder;
    // "" stands for the working folder itself.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Absolute names are kept as they are; relative names go through the
    // search paths (the working folder when there are none). "" when no
    // regular file of that name exists. Found names are remembered until the
    // search paths change (pictures are looked up on every use); a missing
    // name is looked for again each time, since it may be written later.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // The whole file; empty when missing (logged once per name).
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Folder for save data, always ending in '/'. Default:
    // $XDG_DATA_HOME/orbglimmers/ or ~/.local/share/orbglimmers/.
    const std::string& writablePath() const { return writablePath_; }
    void setWritablePath(const std::string& path);

    // The folder part of a name, with its trailing '/' ("" for a bare name):
    // what files that name other files relative to themselves prepend.
    static std::string directoryOf(const std::string& name);

private:
    FileUtils();
    template <class Buffer>
    bool readFile(const std::string& name, Buffer& out) const;

    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;
    std::string writablePath_;
};

}  // namespace eng
