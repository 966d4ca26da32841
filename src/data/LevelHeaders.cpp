/*
 * Reads the level header file into an ordered list of id and mode pairs, and answers mode lookups
 * by position in that list. The instance lives in one slot that getInstance fills on demand, while
 * the list stays empty until readJson or readJsonText is called. Text that is not JSON or lacks
 * the expected array is logged and adds nothing.
 */
#include "src/data/LevelHeaders.h"

#include <rapidjson/document.h>

#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/res/FileUtils.h"

namespace {

constexpr const char* kFileName = "levelHeaders.json";

std::unique_ptr<LevelHeaders>& instanceSlot() {
    static std::unique_ptr<LevelHeaders> instance;
    return instance;
}

// The named member of an object; null when `value` is no object or lacks it.
const rapidjson::Value* member(const rapidjson::Value& value, const char* name) {
    if (!value.IsObject()) return nullptr;
    const auto it = value.FindMember(name);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

struct ModeWord {
    const char* word;
    LevelMode::Kind mode;
};
constexpr ModeWord kModeWords[] = {{"classic", LevelMode::Classic},
                                   {"save", LevelMode::Save},
                                   {"wheel", LevelMode::Wheel},
                                   {"hit", LevelMode::Hit}};

// The mode a "gameData" word names; -1 for any other word.
int modeOfWord(const rapidjson::Value& word) {
    for (const ModeWord& named : kModeWords) {
        // Lengths are compared first, so a mere prefix does not match and memcmp stays within both
        // strings.
        if (word.GetStringLength() == std::strlen(named.word) &&
            std::memcmp(word.GetString(), named.word, word.GetStringLength()) == 0) {
            return named.mode;
        }
    }
    return -1;
}

}  // namespace

// Replaces an existing instance, so pointers obtained earlier from getInstance become invalid.
void LevelHeaders::createInstance() { instanceSlot().reset(new LevelHeaders); }

LevelHeaders* LevelHeaders::getInstance() {
    if (!instanceSlot()) createInstance();
    return instanceSlot().get();
}

void LevelHeaders::deleteInstance() { instanceSlot().reset(); }

void LevelHeaders::readJson() { readJsonText(eng::FileUtils::getInstance().getStringFromFile(kFileName)); }

void LevelHeaders::readJsonText(std::string_view text) {
    // Empty text leaves the list unchanged and logs nothing.
    if (text.empty()) return;
    rapidjson::Document doc;
    // Iterative parsing: deeply nested input cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    const rapidjson::Value* headers = doc.HasParseError() ? nullptr : member(doc, "levelHeaders");
    if (!headers || !headers->IsArray()) {
        eng::log::brokenAsset(kFileName, doc.HasParseError() ? "not JSON" : "no \"levelHeaders\" array");
        return;
    }

    // Declared outside the loop because a mode carries over: an element with a missing or unknown
    // word takes the mode of the last recognised one. Words "hit", none, "wheel" give Hit, Hit,
    // Wheel.
    int mode = 0;
    for (const rapidjson::Value& element : headers->GetArray()) {
        // Members of the wrong type count as missing, like absent ones.
        const rapidjson::Value* id = member(element, "id");
        const rapidjson::Value* header = member(element, "levelHeader");
        // A skipped element takes no place in the list, so later ones move up, and its mode word
        // is not carried on.
        if (!id || !id->IsInt() || !header || !header->IsObject()) continue;
        const rapidjson::Value* word = member(*header, "gameData");
        if (word && word->IsString()) {
            const int named = modeOfWord(*word);
            if (named >= 0) mode = named;
        }
        list_.push_back({id->GetInt(), mode});
    }
}

int LevelHeaders::modeAt(size_t index) const {
    // The index is a position among the accepted elements, not a level id; past the end the answer
    // is Classic.
    return index < list_.size() ? list_[index].mode : LevelMode::Classic;
}
