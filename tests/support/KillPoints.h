// Kills a game event at every write it makes to the save store: the event
// runs in a child process that ends just before write n, for n = 1, 2, ...
// until one run completes, and what each kill left in the store is kept.
// The game's store is closed meanwhile, each run starting from the file as
// it was; it is open again, as the completed run left it, on return.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/data/GameStore.h"
#include "support/FaultyVfs.h"

namespace ogtest {

using StoreState = std::map<std::string, eng::KeyValueStore::Value>;

struct KillPoints {
    StoreState before;
    // The store after a kill just before write 1, 2, ...
    std::vector<StoreState> killed;
    StoreState completed;
};

inline StoreState storeState() {
    StoreState s;
    for (auto& e : GameStore::get().entries()) s.emplace(e.key, e.value);
    return s;
}

inline KillPoints killAtEveryWrite(const std::string& dataDir, const std::function<void()>& event) {
    constexpr int kKilled = 86;
    namespace fs = std::filesystem;
    const fs::path file = fs::path(dataDir) / GameStore::kFileName;
    KillPoints out;
    out.before = storeState();
    GameStore::close();
    const fs::path saved = fs::path(dataDir) / "before-the-event";
    fs::copy_file(file, saved, fs::copy_options::overwrite_existing);
    for (int n = 1; n < 10000; ++n) {
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(file.string() + suffix);
        fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
        const pid_t child = fork();
        if (child == 0) {
            FaultyVfs::Plan plan;
            plan.exitAt = n;
            plan.exitCode = kKilled;
            FaultyVfs vfs(plan);
            GameStore::open(dataDir);
            event();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kKilled))
            << "the event failed at write " << n;
        GameStore::open(dataDir);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != kKilled) break;
        out.killed.push_back(storeState());
        GameStore::close();
    }
    out.completed = storeState();
    fs::remove(saved);
    return out;
}

// What differs between two states, key by key.
inline std::vector<std::string> changedKeys(const StoreState& a, const StoreState& b) {
    std::vector<std::string> keys;
    for (const auto& [key, v] : a)
        if (!b.count(key) || b.at(key) != v) keys.push_back(key);
    for (const auto& [key, v] : b)
        if (!a.count(key)) keys.push_back(key);
    return keys;
}

}  // namespace ogtest
