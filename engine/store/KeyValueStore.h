// The persistent key-value store: one SQLite database file of typed values.
// Each key keeps the type it was last written with; reading it as another
// type gives the caller's default. A set is committed before it returns, so
// a process killed at any moment keeps every acknowledged value; the sets
// of one transaction are committed together.
//
// Floats must be finite: a NaN or infinite set is refused (returns false,
// the old value stays), and a stored value that does not fit a finite float
// reads as absent.
//
// A database that is damaged or is not a store is renamed aside
// ("<path>.corrupt-<n>") and the store starts empty. A full disk, an I/O
// error or a read-only file or folder never moves the file: the store reads
// it read-only where it can, keeps the sets it cannot write in memory (they
// read back, so the values stay consistent) and writes them with the next
// set or flush that succeeds. Each such trouble is reported in one line.
//
// Required for: save games, settings, the state dump. Frame thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class StoreConnection;

class KeyValueStore {
public:
    // Order matches the alternatives of Value.
    enum class Type { Bool = 0, Int = 1, Int64 = 2, Float = 3, String = 4 };
    using Value = std::variant<bool, int32_t, int64_t, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        Type type() const { return static_cast<Type>(value.index()); }
    };

    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (creating the file and its folder when missing). False when no
    // database could be opened at all, not even for reading; the store then
    // starts empty and holds its sets in memory. Before open and after
    // close the store reads as empty and refuses sets.
    bool open(const std::string& path);
    // Writes what is still held in memory, when it can, and closes.
    void close();
    bool isOpen() const;
    const std::string& path() const { return path_; }
    // Where the last open kept a damaged file; empty when it kept none.
    const std::string& setAsidePath() const { return setAside_; }
    // Changes made but not yet on disk (read-only file, full disk...).
    size_t unsavedChanges() const { return pending_.size(); }

    bool getBool(const std::string& key, bool def = false) const;
    int32_t getInt(const std::string& key, int32_t def = 0) const;
    int64_t getInt64(const std::string& key, int64_t def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = {}) const;

    // True once the value is committed. False when it is refused, or held
    // in memory because the disk refused it. Inside a transaction: true
    // when taken; the transaction's result tells whether it was committed.
    bool setBool(const std::string& key, bool v) { return set(key, Value{v}); }
    bool setInt(const std::string& key, int32_t v) { return set(key, Value{v}); }
    bool setInt64(const std::string& key, int64_t v) { return set(key, Value{v}); }
    bool setFloat(const std::string& key, float v) { return set(key, Value{v}); }
    bool setString(const std::string& key, const std::string& v) { return set(key, Value{v}); }
    bool set(const std::string& key, const Value& v);

    bool has(const std::string& key) const;
    // As a set; removing an absent key is fine.
    bool remove(const std::string& key);
    // Runs `fn`; the sets and removals it makes reach the disk together
    // when the outermost transaction ends, so a kill leaves all of them or
    // none. Reads inside see the new values. True when committed.
    bool transaction(const std::function<void()>& fn);
    // Sets already survive a process kill; flush also syncs them to the disk
    // (folds the write-ahead log into the main file), so they survive a
    // power cut too. Outside a transaction it also retries what is held in
    // memory.
    void flush();
    // Every readable key with its value, sorted by key.
    std::vector<Entry> entries() const;

private:
    // The key's value, held or stored; false when absent or unreadable.
    bool fetch(const std::string& key, Value& out) const;
    template <class T>
    T get(const std::string& key, T def) const;
    // Takes a change and writes what is held, unless a transaction is open.
    bool change(const std::string& key, std::optional<Value> v);
    // Writes every held change in one transaction; true when none is left.
    bool writeHeld();
    // Replaces a connection that cannot write by a new one that can, if any.
    void reconnect();
    // One line per spell of trouble.
    void reportTrouble(const char* what, const std::string& why);

    std::string path_;
    std::string setAside_;
    std::unique_ptr<StoreConnection> db_;
    // Changes not yet on disk; nullopt removes the key.
    std::map<std::string, std::optional<Value>> pending_;
    int depth_ = 0;         // open transactions
    uint64_t changes_ = 0;  // changes taken so far
    bool active_ = false;   // between open() and close(): sets are taken
    bool troubled_ = false;
};

}  // namespace eng
