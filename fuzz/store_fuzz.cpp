// Feeds arbitrary bytes to the store as its database file: opening and
// reading must never crash, whatever the file holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// The directory is made once per process. `mkdtemp` rewrites the X characters of `tmpl` in place,
// so `tmpl` holds the real name afterwards; if it fails, the system's temporary directory is used.
const fs::path& workDir() {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "og-store-fuzz-XXXXXX").string();
        return fs::path(mkdtemp(tmpl.data()) ? tmpl : fs::temp_directory_path().string());
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = workDir() / "case";
    // Files left by the previous input would otherwise be read along with this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "save.db").string();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    {
        // The inner scope destroys the store before its directory is removed.
        eng::KeyValueStore store;
        // The result is not looked at: reads and the write below run whether or not the file was
        // accepted.
        store.open(path);
        for (const auto& e : store.entries()) {
            store.has(e.key);
            store.getString(e.key);
            store.getFloat(e.key);
        }
        store.getInt("INT_INT_GOLD_NUM", 1000);
        store.setInt("INT_INT_GOLD_NUM", 5);
    }
    fs::remove_all(dir);
    return 0;
}
