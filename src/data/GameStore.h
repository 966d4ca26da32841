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
    // $XDG_DATA_HOME/orbglimmers, else ~/.local/share/orbglimmers.
    static std::string defaultDataDir();
};
