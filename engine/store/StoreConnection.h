// One SQLite connection to a store file, with the statements the store
// runs on it. The store's policy (what to do when a file cannot be opened
// or written) lives in KeyValueStore; this only talks to SQLite.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class StoreConnection {
public:
    enum class Access {
        // Read and write; creates the file and its table when missing.
        Write,
        // Read only, through the write-ahead log's shared index.
        Read,
        // Read only, the file taken as it lies on disk: for a folder where
        // not even the log's index can be made (read-only or full).
        ReadAsIs,
    };
    // Why SQLite refused; `rc` is its extended result code.
    struct Failure {
        int rc = 0;
        std::string why;
        // A sound database whose tables do not fit ours.
        bool foreign = false;
        // The file is damaged or holds something other than a store; any
        // other failure (full disk, I/O error, read-only, busy) says
        // nothing against the file.
        bool fileIsUnusable() const;
    };
    using Changes = std::map<std::string, std::optional<KeyValueStore::Value>>;

    // Null on failure, with `failure` telling why.
    static std::unique_ptr<StoreConnection> open(const std::string& path, Access access, Failure& failure);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // False for a read-only file, folder or file system.
    bool writable() const;
    // The key's value as stored; false when absent or unreadable.
    bool fetch(const std::string& key, KeyValueStore::Value& out) const;
    // Every readable row.
    std::vector<KeyValueStore::Entry> rows() const;
    // Sets (a value) and removals (nullopt) in one transaction: all of them
    // or, with `failure` telling why, none.
    bool write(const Changes& changes, Failure& failure);
    // Folds the write-ahead log into the main file.
    void checkpoint();

private:
    StoreConnection() = default;
    bool prepareAll(Access access);
    bool exec(const char* sql);
    bool prepare(const char* sql, sqlite3_stmt** st);
    bool quickCheck();
    bool step(sqlite3_stmt* st, const std::string& key, const KeyValueStore::Value* value);
    Failure failure() const;

    sqlite3* conn_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    int lastRc_ = 0;  // of the last step that failed
    bool foreign_ = false;
};

}  // namespace eng
