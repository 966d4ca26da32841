// The persistent key-value store: one SQLite database file of typed values.
// Each key keeps the type it was last written with; reading it as another
// type gives the caller's default. A set is committed before it returns, so
// a process killed at any moment keeps every acknowledged value.
//
// Floats must be finite: a NaN or infinite set is refused (returns false,
// the old value stays), and a stored value that does not fit a finite float
// reads as absent. A database that cannot be read is renamed aside
// ("<path>.corrupt-<n>") and the store starts empty.
//
// Required for: save games, settings, the state dump. Frame thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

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
    // database could be opened at all; the store then reads as empty and
    // refuses sets.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    const std::string& path() const { return path_; }

    bool getBool(const std::string& key, bool def = false) const;
    int32_t getInt(const std::string& key, int32_t def = 0) const;
    int64_t getInt64(const std::string& key, int64_t def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, const std::string& def = {}) const;

    // True once the value is committed.
    bool setBool(const std::string& key, bool v) { return set(key, Value{v}); }
    bool setInt(const std::string& key, int32_t v) { return set(key, Value{v}); }
    bool setInt64(const std::string& key, int64_t v) { return set(key, Value{v}); }
    bool setFloat(const std::string& key, float v) { return set(key, Value{v}); }
    bool setString(const std::string& key, const std::string& v) { return set(key, Value{v}); }
    bool set(const std::string& key, const Value& v);

    bool has(const std::string& key) const;
    // True unless the database refused; removing an absent key is fine.
    bool remove(const std::string& key);
    // Sets already survive a process kill; flush also syncs them to the disk
    // (folds the write-ahead log into the main file), so they survive a
    // power cut too.
    void flush();
    // Every readable key with its value, sorted by key.
    std::vector<Entry> entries() const;

private:
    struct Db;
    // The key's value as stored; false when absent or unreadable.
    bool fetch(const std::string& key, Value& out) const;
    template <class T>
    T get(const std::string& key, T def) const;

    std::string path_;
    std::unique_ptr<Db> db_;
};

}  // namespace eng
