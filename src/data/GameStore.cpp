/*
 * Holds the process's single key-value store and a flag saying whether the path of a set-aside
 * file has yet to be handed out. Each opening sets the flag anew, and the first takeSetAsideFile
 * call clears it.
 */
#include "src/data/GameStore.h"

#include <cstdlib>

namespace {
eng::KeyValueStore& storage() {
    static eng::KeyValueStore store;
    return store;
}
// Whether the set-aside file of the last opening is still to be told.
bool& setAsideUntold() {
    static bool untold = false;
    return untold;
}
}  // namespace

bool GameStore::open(const std::string& dataDir) {
    std::string dir = dataDir.empty() ? defaultDataDir() : dataDir;
    const bool opened = storage().open(dir + "/" + kFileName);
    // Set whether or not the opening succeeded.
    setAsideUntold() = !storage().setAsidePath().empty();
    return opened;
}

std::string GameStore::takeSetAsideFile() {
    if (!setAsideUntold()) return {};
    setAsideUntold() = false;
    return storage().setAsidePath();
}

void GameStore::close() { storage().close(); }

eng::KeyValueStore& GameStore::get() { return storage(); }

std::string GameStore::defaultDataDir() {
    // An empty variable counts as unset; with neither one usable, the folder is relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orbglimmers";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/orbglimmers";
    return "./orbglimmers-data";
}
