// The one save store of the process, opened at start-up in the data folder.
#pragma once

#include <string>

#include "engine/store/KeyValueStore.h"

class GameStore {
public:
    static constexpr const char* kFileName = "orbglimmers.sqlite";

    // Opens "<dataDir>/orbglimmers.sqlite" (the folder is created when
    // missing); an empty dataDir means the default data folder.
    static bool open(const std::string& dataDir);
    static void close();
    // The store (reads as empty and refuses sets until opened).
    static eng::KeyValueStore& get();
    // The file a damaged store was kept as when it was opened, the first
    // time it is asked for after that opening; empty otherwise.
    static std::string takeSetAsideFile();
    // $XDG_DATA_HOME/orbglimmers, else ~/.local/share/orbglimmers.
    static std::string defaultDataDir();
};
