// Where the game tests look files up: fixture folders under tests/ in front
// of the game's own content.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/res/FileUtils.h"

namespace ogtest {

// The committed res/, then the pictures, fonts and sounds the build makes.
inline std::vector<std::string> gameContent() {
    return {std::string(OG_SOURCE_DIR) + "/res", OG_BUILD_RES_DIR};
}

// The folders under tests/ (such as "play/scene/data") in the order given,
// then the game's content.
inline void searchTestDataThenGame(std::initializer_list<const char*> testFolders = {}) {
    std::vector<std::string> paths;
    for (const char* folder : testFolders) paths.push_back(std::string(OG_SOURCE_DIR) + "/tests/" + folder);
    for (const std::string& content : gameContent()) paths.push_back(content);
    eng::FileUtils::getInstance().setSearchPaths(paths);
}

}  // namespace ogtest
