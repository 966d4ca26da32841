/*
 * Keeps typed values in one SQLite table and hands them back only when the stored type matches the
 * one asked for. Opening runs through Db::open, which checks the file, creates the table and
 * prepares four statements that later calls reuse; if that fails for a reason other than a lock or
 * lack of memory, an existing file is renamed and one fresh attempt follows. Reads go through
 * fetch and decode, writes through set, and a Use guard resets the shared statement after each
 * call. A null db_ means closed: reads then give defaults and writes return false.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite applies no affinity and a value comes back in
// the storage class it was bound with. decode depends on that: a numeric affinity could turn a
// string such as "12" into an integer.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
// A call that meets another connection's lock blocks its thread for up to this long before it
// fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// Failures that say nothing about the file itself: never move it aside for them.
bool isTransient(int rc) {
    // Extended codes hold the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff gives 5, which is SQLITE_BUSY.
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

// Decodes one row (type code, value column); false for anything we did not write.
bool decode(sqlite3_stmt* st, int typeCol, KeyValueStore::Value& out) {
    sqlite3_int64 type = sqlite3_column_int64(st, typeCol);
    // Read the storage class before fetching the value, since a column conversion may change what
    // sqlite3_column_type reports.
    int storage = sqlite3_column_type(st, typeCol + 1);
    using Type = KeyValueStore::Type;
    switch (static_cast<Type>(type)) {
        case Type::Bool: {
            if (storage != SQLITE_INTEGER) return false;
            sqlite3_int64 v = sqlite3_column_int64(st, typeCol + 1);
            if (v != 0 && v != 1) return false;
            out = v == 1;
            return true;
        }
        case Type::Int: {
            if (storage != SQLITE_INTEGER) return false;
            sqlite3_int64 v = sqlite3_column_int64(st, typeCol + 1);
            // The range test comes before the cast, so 3000000000 stored under the Int code reads
            // as absent instead of turning into a negative number.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        case Type::Int64:
            if (storage != SQLITE_INTEGER) return false;
            out = static_cast<int64_t>(sqlite3_column_int64(st, typeCol + 1));
            return true;
        case Type::Float: {
            if (storage != SQLITE_FLOAT) return false;
            double d = sqlite3_column_double(st, typeCol + 1);
            // A double such as 1e39 is finite but above the float maximum of about 3.4e38, so it
            // is turned down before the narrowing cast.
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
            out = static_cast<float>(d);
            return true;
        }
        case Type::String: {
            if (storage != SQLITE_TEXT) return false;
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, typeCol + 1));
            // The text is fetched before its byte count, so the count belongs to the UTF-8 form.
            // Passing the length keeps any zero bytes inside the string.
            out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, typeCol + 1)));
            return true;
        }
    }
    // Reached by a type code without a case, such as 7; the row is then treated like a missing
    // one.
    return false;
}

// Resets a statement when it goes out of scope, so its read lock ends.
struct Use {
    explicit Use(sqlite3_stmt* s) : st(s) {}
    ~Use() {
        sqlite3_reset(st);
        // A reset alone keeps the bound values, so the copied key and text would stay in memory
        // until the next use of the statement.
        sqlite3_clear_bindings(st);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* st;
};

// Parameter 1 is the key in the get, put and del statements alike. SQLITE_TRANSIENT makes SQLite
// take its own copy, so the caller's string need not outlive the call.
void bindKey(sqlite3_stmt* st, const std::string& key) {
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Owns the connection and its prepared statements, so dropping the one unique_ptr closes
// everything.
struct KeyValueStore::Db {
    sqlite3* conn = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* all = nullptr;
    int lastRc = SQLITE_OK;  // of the last exec/prepare/check, for the open report
    // Lives here and not in the store, so each newly opened database may log one write failure
    // again.
    bool writeFailureReported = false;

    // Statements go first, because sqlite3_close refuses with SQLITE_BUSY while one is left. Both
    // calls accept null, which lets a half-opened Db be destroyed the same way.
    ~Db() {
        for (sqlite3_stmt* st : {get, put, del, all}) sqlite3_finalize(st);
        sqlite3_close(conn);
    }

    bool exec(const char* sql) {
        return (lastRc = sqlite3_exec(conn, sql, nullptr, nullptr, nullptr)) == SQLITE_OK;
    }
    bool prepare(const char* sql, sqlite3_stmt** st) {
        return (lastRc = sqlite3_prepare_v3(conn, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr)) ==
               SQLITE_OK;
    }
    // The first row of PRAGMA quick_check is "ok" for a sound file.
    bool quickCheck() {
        sqlite3_stmt* st = nullptr;
        if ((lastRc = sqlite3_prepare_v2(conn, "PRAGMA quick_check(1)", -1, &st, nullptr)) != SQLITE_OK)
            return false;
        int rc = sqlite3_step(st);
        const unsigned char* first = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        bool ok = first && std::strcmp(reinterpret_cast<const char*>(first), "ok") == 0;
        // A row with any text but "ok" means damage, yet the step itself succeeded, so
        // SQLITE_CORRUPT is put in by hand. Without a row the step's own code is kept, so a locked
        // file still counts as transient.
        lastRc = ok ? SQLITE_OK : rc == SQLITE_ROW ? SQLITE_CORRUPT : rc;
        sqlite3_finalize(st);
        return ok;
    }

    static std::unique_ptr<Db> open(const std::string& path, int& rc, std::string& why);
};

// Opens and prepares a database; on failure `rc` tells why.
std::unique_ptr<KeyValueStore::Db> KeyValueStore::Db::open(const std::string& path, int& rc,
                                                           std::string& why) {
    auto db = std::make_unique<KeyValueStore::Db>();
    rc = sqlite3_open_v2(path.c_str(), &db->conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db->conn, 1);
        // Set before the check below, so that quickCheck also waits for a lock instead of failing
        // at once.
        sqlite3_busy_timeout(db->conn, kBusyTimeoutMs);
        sqlite3_db_config(db->conn, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        // The journal mode is switched last: a file that turns out not to be
        // ours is moved aside exactly as it was found.
        // WAL + NORMAL: a commit is in the log file before the set returns,
        // which survives any process kill; only a power cut may lose the
        // last sets, and the file is never left inconsistent.
        bool ok = db->quickCheck() && db->exec("PRAGMA trusted_schema=OFF") && db->exec(kSchema) &&
                  db->prepare("SELECT type, value FROM kv WHERE key = ?1", &db->get) &&
                  db->prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", &db->put) &&
                  db->prepare("DELETE FROM kv WHERE key = ?1", &db->del) &&
                  db->prepare("SELECT key, type, value FROM kv ORDER BY key", &db->all) &&
                  db->exec("PRAGMA journal_mode=WAL") && db->exec("PRAGMA synchronous=NORMAL");
        // The && chain stops at the first failing step, so lastRc still holds that step's code.
        rc = ok ? SQLITE_OK : db->lastRc;
    }
    if (rc == SQLITE_OK) return db;
    // The message belongs to the connection, so it is copied before db is destroyed on return.
    why = db->conn ? sqlite3_errmsg(db->conn) : sqlite3_errstr(rc);
    // When quickCheck reports damage through a row, SQLite has no error of its own to describe, so
    // the text is taken from rc instead.
    if (why.empty() || why == "not an error") why = sqlite3_errstr(rc);
    return nullptr;
}

namespace {

// Renames the database (and its log) to the first free "<path>.corrupt-<n>".
std::string moveAside(const std::string& path) {
    std::error_code ec;
    // With ".corrupt-1" already present the loop ends at n = 2, so earlier copies are kept.
    int n = 1;
    while (fs::exists(path + ".corrupt-" + std::to_string(n), ec)) ++n;
    std::string target = path + ".corrupt-" + std::to_string(n);
    fs::rename(path, target, ec);
    // The log belongs to the old file; replayed into a new one it would do harm.
    for (const char* suffix : {"-wal", "-journal"})
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    // The -shm file is only an index over the log, which SQLite can rebuild, so it is deleted and
    // not renamed.
    fs::remove(path + "-shm", ec);
    return target;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;
// Defined here because destroying the unique_ptr needs the complete Db type, which the header only
// declares.
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::open(const std::string& path) {
    // Lets go of the previous connection and its locks first, as the new path may name the same
    // file.
    close();
    path_ = path;
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "save.db" has an empty parent and needs no folder. An error here is
    // not reported by itself; it shows when the database fails to open.
    if (!parent.empty()) fs::create_directories(parent, ec);

    int rc = SQLITE_OK;
    std::string why;
    db_ = Db::open(path, rc, why);
    // The failed Db is already destroyed, so its connection is closed before the file is renamed.
    // A directory or a missing file at this path is not moved.
    if (!db_ && !isTransient(rc) && fs::is_regular_file(path, ec)) {
        std::string target = moveAside(path);
        log::warn("store %s unreadable (%s); moved to %s, starting empty", path.c_str(), why.c_str(),
                  target.c_str());
        db_ = Db::open(path, rc, why);
    }
    if (!db_)
        log::warn("store %s cannot be opened (%s); settings will not be saved", path.c_str(), why.c_str());
    return db_ != nullptr;
}

void KeyValueStore::close() { db_.reset(); }

bool KeyValueStore::isOpen() const { return db_ != nullptr; }

bool KeyValueStore::fetch(const std::string& key, Value& out) const {
    if (!db_) return false;
    Use use(db_->get);
    bindKey(use.st, key);
    // decode copies the value into `out` before Use resets the statement, after which SQLite's
    // text pointer would no longer be valid.
    return sqlite3_step(use.st) == SQLITE_ROW && decode(use.st, 0, out);
}

template <class T>
T KeyValueStore::get(const std::string& key, T def) const {
    Value v;
    if (!fetch(key, v)) return def;
    // Only the exact alternative matches: a key written by setInt gives getInt64 its default, with
    // no widening.
    const T* typed = std::get_if<T>(&v);
    return typed ? *typed : def;
}

bool KeyValueStore::getBool(const std::string& key, bool def) const { return get<bool>(key, def); }
int32_t KeyValueStore::getInt(const std::string& key, int32_t def) const { return get<int32_t>(key, def); }
int64_t KeyValueStore::getInt64(const std::string& key, int64_t def) const { return get<int64_t>(key, def); }
float KeyValueStore::getFloat(const std::string& key, float def) const { return get<float>(key, def); }
std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
    return get<std::string>(key, def);
}

bool KeyValueStore::set(const std::string& key, const Value& v) {
    if (!db_) return false;
    // SQLite turns a bound NaN into NULL and decode rejects infinities, so storing either would
    // replace a good value with an unreadable one.
    if (const float* f = std::get_if<float>(&v); f && !std::isfinite(*f)) return false;
    Use use(db_->put);
    bindKey(use.st, key);
    // The variant index is what lands in the file as the type code. Reordering Value or Type would
    // make existing databases decode wrongly.
    sqlite3_bind_int(use.st, 2, static_cast<int>(v.index()));
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // Bool and both integer types share the int64 binding, true becoming 1. A float widens
            // to double without loss, so decode gets the same float back.
            if constexpr (std::is_same_v<T, std::string>)
                sqlite3_bind_text(use.st, 3, x.data(), static_cast<int>(x.size()), SQLITE_TRANSIENT);
            else if constexpr (std::is_same_v<T, float>)
                sqlite3_bind_double(use.st, 3, x);
            else
                sqlite3_bind_int64(use.st, 3, static_cast<sqlite3_int64>(x));
        },
        v);
    // No transaction is open around this statement, so it commits by itself and SQLITE_DONE means
    // the commit went through.
    int rc = sqlite3_step(use.st);
    if (rc == SQLITE_DONE) return true;
    if (!db_->writeFailureReported) {
        db_->writeFailureReported = true;
        log::warn("store %s: write failed (%s)", path_.c_str(), sqlite3_errmsg(db_->conn));
    }
    return false;
}

// Goes through decode as well, so a row that cannot be decoded counts as absent.
bool KeyValueStore::has(const std::string& key) const {
    Value v;
    return fetch(key, v);
}

bool KeyValueStore::remove(const std::string& key) {
    if (!db_) return false;
    Use use(db_->del);
    bindKey(use.st, key);
    return sqlite3_step(use.st) == SQLITE_DONE;
}

void KeyValueStore::flush() {
    if (db_) sqlite3_wal_checkpoint_v2(db_->conn, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::vector<Entry> out;
    if (!db_) return out;
    Use use(db_->all);
    while (sqlite3_step(use.st) == SQLITE_ROW) {
        Entry e;
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.st, 0));
        // The key takes column 0 here, so the type starts at column 1, where fetch passes 0. A bad
        // row is skipped and the rest are still listed.
        if (!key || !decode(use.st, 1, e.value)) continue;
        e.key.assign(key, static_cast<size_t>(sqlite3_column_bytes(use.st, 0)));
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace eng
