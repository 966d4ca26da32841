// Key strings and value types of the save format, indexed by BUBBLE_SAVE_ID.
#pragma once

#include <optional>
#include <string>

#include "src/data/BubbleSaveId.h"

enum class SaveType { None, Bool, Int, Float, String };

struct SaveKeyInfo {
    const char* key;
    SaveType type;  // None: reserved id, never read or written
};

class BubbleSaveMapping {
public:
    // Key of an id in 0..70; "" for an id outside the table.
    static std::string getSaveKey(int id);
    static const SaveKeyInfo& info(int id);
    // Type of any key the game stores: the table's keys, the per-level
    // "SCORE%d" / "STAR%d" / "GetLevelReward%d" keys and the user-data keys.
    static std::optional<SaveType> typeOfKey(const std::string& key);
};
