/*
 * Fills the harness's hook table with functions backed by the game, so that the harness can open
 * the store, write values, build the application and end the game without knowing the game's
 * classes. The save store is the shared state: prepareGame opens it, and the --set writer and the
 * store snapshot reach it later through GameStore::get(), so prepareGame has to run before them.
 * The parsers accept a text only as a whole, which keeps half-read values out of the store.
 */
#include "src/sim/GameHooks.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/Node.h"
#include "src/app/DataCheck.h"
#include "src/app/GameApplication.h"
#include "src/app/GameStart.h"
#include "src/common/GameDialog.h"
#include "src/common/GameUtil.h"
#include "src/data/BubbleSaveMapping.h"
#include "src/data/GameStore.h"
#include "src/sim/GuideSnapshot.h"
#include "src/sim/HarnessHooks.h"
#include "src/sim/MapSnapshot.h"
#include "src/sim/PlayHooks.h"
#include "src/sim/ResourcePaths.h"
#include "src/sim/StoreSnapshot.h"
#include "src/sim/TitleFiles.h"
#include "src/sim/player/AutoPlayer.h"

namespace sim {

namespace {

// Leaves `out` untouched on failure. "-7" gives -7, while "42x" stops at the x and "3000000000" is
// above INT32_MAX, so both are refused.
bool parseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // refuse a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = int32_t(v);
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof also accepts "inf" and "nan" and turns "1e50" into infinity; the finite test refuses
    // all three.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseBool(const std::string& text, bool& out) {
    // The comma expression stores the value and then returns true for success, so reading "false"
    // succeeds as well.
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

// Returns an empty string on success and otherwise the reason, which the harness prints after the
// key and value. For a Bool key, "yes" gives "not a bool (true or false)" and nothing is written.
std::string setStoreValue(const std::string& key, const std::string& value) {
    // The key's declared type picks the parser, so the same text "1" is stored as true, as 1, as
    // 1.0 or as a string depending on the key.
    std::optional<SaveType> type = BubbleSaveMapping::typeOfKey(key);
    if (!type) return "unknown key";
    eng::KeyValueStore& store = GameStore::get();
    bool written = false;
    switch (*type) {
        case SaveType::Bool: {
            bool b = false;
            if (!parseBool(value, b)) return "not a bool (true or false)";
            written = store.setBool(key, b);
            break;
        }
        case SaveType::Int: {
            int32_t i = 0;
            if (!parseInt(value, i)) return "not an integer";
            written = store.setInt(key, i);
            break;
        }
        case SaveType::Float: {
            float f = 0.f;
            if (!parseFloat(value, f)) return "not a finite number";
            written = store.setFloat(key, f);
            break;
        }
        case SaveType::String:
            written = store.setString(key, value);
            break;
        case SaveType::None:
            return "unknown key";
    }
    return written ? std::string() : "the store refused it";
}

// Where the game looks first: the --res folders, then the built-in one.
std::vector<std::string> resourceDirs(const HarnessOptions& options) {
    std::vector<std::string> dirs = options.resDirs;
    if (std::string builtIn = builtInResourceDir(programPath()); !builtIn.empty()) dirs.push_back(builtIn);
    return dirs;
}

int checkData(const HarnessOptions&) {
    DataCheck::Report report = DataCheck::run();
    for (const std::string& p : report.problems) std::printf("%s\n", p.c_str());
    std::printf("data check: %d files, %zu problems\n", report.checked, report.problems.size());
    // The harness returns this number unchanged as the program's exit code.
    return report.ok() ? 0 : 1;
}

}  // namespace

void registerGameHooks(HarnessHooks& hooks) {
    hooks.prepareGame = [](const HarnessOptions& options) {
        GameStore::open(options.dataDir.empty() ? GameStore::defaultDataDir() : options.dataDir);
        GameUtil::setFixedSeed(options.seed);
        setUpAutoPlayer(options.player, options.seed, options.autoplayItems);
    };
    hooks.setStoreValue = setStoreValue;
    hooks.gameFilesPresent = titleFilesPresent;
    hooks.makeGame = [](const HarnessOptions& options) -> std::unique_ptr<eng::Application> {
        GameApplication::Settings settings;
        settings.resourceDirs = resourceDirs(options);
        settings.showStats = options.stats;
        return std::make_unique<GameApplication>(std::move(settings));
    };
    hooks.checkData = checkData;
    hooks.endGame = GameStart::gameEnd;
    // The store is fetched inside the lambda, at each snapshot, because registering the hooks does
    // not open it.
    hooks.snapshot.setStore(
        [](SnapshotRegistry::Allocator& alloc) { return storeSnapshot(GameStore::get(), alloc); });
    hooks.dialogs.addClass<GameDialog>("GameDialog");
    registerPlayHooks(hooks);
    registerMapSnapshot(hooks);
    registerGuideCondition(hooks);
}

}  // namespace sim
