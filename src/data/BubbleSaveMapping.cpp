/*
 * Translates save ids into key strings and tells which value type a key string carries. Both
 * directions read one table in which an entry's position is its id, so getSaveKey is a
 * bounds-checked index while typeOfKey scans the table, then a short list of fixed keys, then the
 * per-level key patterns. The table is constant, so lookups need no set-up and keep no state.
 */
#include "src/data/BubbleSaveMapping.h"

#include <array>
#include <cctype>

namespace {

// The key text is the macro argument itself, so renaming an entry changes the key under which its
// value is looked up.
#define SAVE_KEY(name, type) \
    { #name, SaveType::type }
// The number only becomes part of the text, as RESERVED(2) gives "RESERVED_2"; it does not place
// the entry, so it has to agree with the position by hand.
#define RESERVED(n) \
    { "RESERVED_" #n, SaveType::None }

// Order matters: LONG_LONG_ITEM_START_TIME is id 14 because fourteen entries precede it. Removing
// or inserting a line shifts the ids after it to other keys, which is why unused ids keep a
// RESERVED line. The LONG_ entries are typed String.
const std::array<SaveKeyInfo, BUBBLE_SAVE_ID_COUNT> em_save_mapping = {{
    SAVE_KEY(BOOL_IS_MUSIC_OPEN, Bool),
    SAVE_KEY(BOOL_IS_SOUND_OPEN, Bool),
    RESERVED(2),
    RESERVED(3),
    SAVE_KEY(INT_INT_HEART_NUM, Int),
    SAVE_KEY(INT_INT_RED_BUBBLE_NUM, Int),
    SAVE_KEY(INT_INT_YELLOW_BUBBLE_NUM, Int),
    SAVE_KEY(INT_INT_BLUE_BUBBLE_NUM, Int),
    RESERVED(8),
    RESERVED(9),
    SAVE_KEY(BOOL_IS_ITEM_POTION_CAN, Bool),
    RESERVED(11),
    RESERVED(12),
    RESERVED(13),
    SAVE_KEY(LONG_LONG_ITEM_START_TIME, String),
    RESERVED(15),
    SAVE_KEY(INT_INT_ITEM_LAVA_NUM, Int),
    SAVE_KEY(INT_INT_ITEM_TENBALL_NUM, Int),
    SAVE_KEY(INT_INT_ITEM_SPRITE_NUM, Int),
    SAVE_KEY(LONG_LONG_EXIT_TIME, String),
    RESERVED(20),
    SAVE_KEY(INT_ITEM_REDMAGIC_NUM, Int),
    SAVE_KEY(INT_ITEM_YELLOWMAGIC_NUM, Int),
    SAVE_KEY(INT_ITEM_BLUEMAGIC_NUM, Int),
    SAVE_KEY(INT_ITEM_MAGIC, Int),
    SAVE_KEY(INT_ITEM_MAGIC_STATE, Int),
    SAVE_KEY(BOOL_BOOL_ONESTART, Bool),
    SAVE_KEY(INT_INT_ITEM_FIREBALL_NUM, Int),
    SAVE_KEY(INT_INT_ITEM_RAINBOWBALL_NUM, Int),
    SAVE_KEY(INT_INT_ITEM_MAGICBALL_NUM, Int),
    SAVE_KEY(INT_INT_UNLOCK_NUM, Int),
    RESERVED(31),
    SAVE_KEY(INT_INT_FLAG_NUM, Int),
    SAVE_KEY(INT_INT_SHOW_FLAG_NUM, Int),
    SAVE_KEY(LONG_LONG_LOCKLEVEL_TIME, String),
    SAVE_KEY(INT_INT_DAILYREWARD, Int),
    SAVE_KEY(LONG_LONG_DAILYREWARD_TIME, String),
    SAVE_KEY(INT_INT_DAILYREWARD_INDEX, Int),
    SAVE_KEY(BOOL_BOOL_ADD_BALL, Bool),
    SAVE_KEY(BOOL_BOOL_LAVAL_BALL, Bool),
    SAVE_KEY(BOOL_BOOL_SPRITE_BALL, Bool),
    SAVE_KEY(BOOL_BOOL_WIN_FIRE_BALL, Bool),
    SAVE_KEY(BOOL_BOOL_WIN_MAGIC_BALL, Bool),
    SAVE_KEY(BOOL_BOOL_WIN_RAIN_BALL, Bool),
    RESERVED(44),
    SAVE_KEY(INT_INT_SHOW_LEVEL, Int),
    RESERVED(46),
    SAVE_KEY(INT_INT_GETLIMIT_STATE, Int),
    RESERVED(48),
    SAVE_KEY(INT_INT_TAKS_STATE, Int),
    RESERVED(50),
    RESERVED(51),
    SAVE_KEY(INT_INT_DAILYREWARD_STATE, Int),
    SAVE_KEY(BOOL_BOOL_IS_DAILYREWARD_TAKS, Bool),
    SAVE_KEY(INT_INT_MAX_HEART_NUM, Int),
    SAVE_KEY(INT_INT_ITEM, Int),
    SAVE_KEY(FLOAT_FLOAT_ITEM_TIME, Float),
    SAVE_KEY(INT_INT_ONLINE_FLAG_NUM, Int),
    SAVE_KEY(FLOAT_FLOAT_ONLINE_TIME, Float),
    SAVE_KEY(INT_INT_LIMITE_LEVEL_TYPE, Int),
    SAVE_KEY(INT_INT_GOLD_NUM, Int),
    SAVE_KEY(BOOL_BOOL_IS_SHOW_MAGIC, Bool),
    SAVE_KEY(BOOL_BOOL_FREE_TIME, Bool),
    RESERVED(63),
    RESERVED(64),
    RESERVED(65),
    SAVE_KEY(INT_INT_HAS_SHOW_LEVEL, Int),
    SAVE_KEY(BOOL_BOOL_IS_FIRST, Bool),
    SAVE_KEY(BOOL_BOOL_SHOW_WARD, Bool),
    SAVE_KEY(BOOL_BOOL_SHOW_WEIXIN, Bool),
    SAVE_KEY(INT_INT_REVIVE_ITEM, Int),
}};

#undef SAVE_KEY
#undef RESERVED

// Has static lifetime because info returns a reference to it.
const SaveKeyInfo kOutside = {"", SaveType::None};

// "PREFIX<decimal level>" with a positive level and no leading zero.
bool isLevelKey(const std::string& key, const std::string& prefix) {
    // The size test also guarantees that a character follows the prefix, which the next check
    // reads.
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    if (key[prefix.size()] == '0') return false;
    for (size_t i = prefix.size(); i < key.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return false;
    // Nine digits at most keep the level within a 32-bit int. "SCORE12" passes with two digits,
    // while "SCORE", "SCORE07" and "SCORE1x" fail.
    return key.size() - prefix.size() <= 9;
}

struct UserKey {
    const char* key;
    SaveType type;
};
const UserKey kUserKeys[] = {
    {"user_data_game_ingame", SaveType::Bool},
    {"user_data_game_CANPINGJIA", SaveType::Bool},
    {"user_data_game_count", SaveType::Int},
    {"user_data_video_type", SaveType::Int},
};

}  // namespace

const SaveKeyInfo& BubbleSaveMapping::info(int id) {
    // The range is checked before the cast, since a negative id would turn into a huge index.
    if (id < 0 || id >= BUBBLE_SAVE_ID_COUNT) return kOutside;
    return em_save_mapping[static_cast<size_t>(id)];
}

std::string BubbleSaveMapping::getSaveKey(int id) { return info(id).key; }

// Reserved entries are skipped, so "RESERVED_2" falls through to nullopt and a returned type is
// never None.
std::optional<SaveType> BubbleSaveMapping::typeOfKey(const std::string& key) {
    for (const SaveKeyInfo& k : em_save_mapping)
        if (k.type != SaveType::None && key == k.key) return k.type;
    for (const UserKey& k : kUserKeys)
        if (key == k.key) return k.type;
    if (isLevelKey(key, "SCORE") || isLevelKey(key, "STAR")) return SaveType::Int;
    if (isLevelKey(key, "GetLevelReward")) return SaveType::Bool;
    return std::nullopt;
}
