// The mode of every level, from "levelHeaders.json": one {id, mode} entry per
// element of its "levelHeaders" array, in file order. The entry at index n
// belongs to level n + 1; the id is kept but plays no part in the lookup.
// Required for: the level map's mode icons.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "src/data/LevelMode.h"

struct LevelData {
    int id = 0;
    int mode = LevelMode::Classic;  // LevelMode
};

class LevelHeaders {
public:
    static void createInstance();
    // Creates the instance when there is none.
    static LevelHeaders* getInstance();
    static void deleteInstance();

    // Appends the entries of "levelHeaders.json" (read through the engine's
    // search paths). A missing, empty or malformed file adds nothing.
    void readJson();
    // The same rules on text already in memory.
    void readJsonText(std::string_view text);

    const std::vector<LevelData>& list() const { return list_; }
    // Mode of the entry at `index`; classic past the end of the list.
    int modeAt(size_t index) const;

private:
    LevelHeaders() = default;

    std::vector<LevelData> list_;
};
