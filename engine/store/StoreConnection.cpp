/*
 * Wraps one SQLite connection that is handed out only after the file has passed a check and its
 * statements are prepared; those are then reused for each read, listing and write. Helpers leave
 * their result code in lastRc_, from which failure() builds the report that tells a bad file from
 * a passing trouble. A batch of changes is one database transaction, rolled back on any error. The
 * type column holds the index of the value's alternative, so binding and decoding must agree on
 * it.
 */
#include "engine/store/StoreConnection.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace eng {

namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, which decode() checks.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
// How long a call waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 2000;

using Value = KeyValueStore::Value;

// Decodes one row (type code, value column); false for anything we did not write.
bool decode(sqlite3_stmt* st, int typeCol, Value& out) {
    sqlite3_int64 type = sqlite3_column_int64(st, typeCol);
    int storage = sqlite3_column_type(st, typeCol + 1);
    using Type = KeyValueStore::Type;
    // An unknown code such as 9 matches no case and ends at the final return false.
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
            // Checked before narrowing: 3000000000 in an Int row is refused instead of turning
            // into another number.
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
            // A stored 1e39 is a finite double but beyond the largest float, about 3.4e38, so it
            // must not reach the cast.
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
            out = static_cast<float>(d);
            return true;
        }
        case Type::String: {
            if (storage != SQLITE_TEXT) return false;
            // The text is fetched before its byte count, the order SQLite asks for. Using the
            // count keeps zero bytes inside a string.
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, typeCol + 1));
            out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, typeCol + 1)));
            return true;
        }
    }
    return false;
}

// Resets a statement when it goes out of scope, so its read lock ends.
struct Use {
    explicit Use(sqlite3_stmt* s) : st(s) {}
    ~Use() {
        sqlite3_reset(st);
        // A reset alone keeps the bindings; clearing them frees the copied key and value.
        sqlite3_clear_bindings(st);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* st;
};

void bindKey(sqlite3_stmt* st, const std::string& key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string need not outlive the
    // call.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

void bindValue(sqlite3_stmt* st, const Value& v) {
    // This index is stored in the file, so reordering the alternatives of Value would change the
    // meaning of existing rows.
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // Bool and both integer types share the last branch; only the type column tells them
            // apart later. A float widens to double exactly, so it reads back unchanged.
            if constexpr (std::is_same_v<T, std::string>)
                sqlite3_bind_text(st, 3, x.data(), static_cast<int>(x.size()), SQLITE_TRANSIENT);
            else if constexpr (std::is_same_v<T, float>)
                sqlite3_bind_double(st, 3, x);
            else
                sqlite3_bind_int64(st, 3, static_cast<sqlite3_int64>(x));
        },
        v);
}

// "file:" name that opens `path` as an unchanging file (no log, no locks).
std::string asIsUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // In a URI these three would start an escape, the query and the fragment: "a#1.db" becomes
        // "file:a%231.db?immutable=1".
        if (c == '%' || c == '?' || c == '#') {
            char esc[4];
            std::snprintf(esc, sizeof esc, "%%%02X", static_cast<unsigned char>(c));
            uri += esc;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

bool StoreConnection::Failure::fileIsUnusable() const {
    // Extended codes keep the primary code in the low byte: 267, a kind of corruption, gives 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || foreign;
}

std::unique_ptr<StoreConnection> StoreConnection::open(const std::string& path, Access access,
                                                       Failure& failure) {
    // Owned from the start, so each failing path closes the handle, which SQLite can hand out even
    // when opening fails.
    std::unique_ptr<StoreConnection> c(new StoreConnection());
    int flags = SQLITE_OPEN_READONLY;
    std::string name = path;
    if (access == Access::Write) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access == Access::ReadAsIs) {
        flags |= SQLITE_OPEN_URI;
        name = asIsUri(path);
    }
    c->lastRc_ = sqlite3_open_v2(name.c_str(), &c->conn_, flags, nullptr);
    if (c->lastRc_ == SQLITE_OK && c->prepareAll(access)) return c;
    // Must be taken while c is alive, as the message comes from its connection. On success the
    // caller's failure is left untouched.
    failure = c->failure();
    return nullptr;
}

bool StoreConnection::prepareAll(Access access) {
    sqlite3_extended_result_codes(conn_, 1);
    sqlite3_busy_timeout(conn_, kBusyTimeoutMs);
    sqlite3_db_config(conn_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Opening does not yet read the file, so a file that is no database shows up here, before the
    // schema statement could write to it.
    if (!quickCheck() || !exec("PRAGMA trusted_schema=OFF")) return false;
    const bool write = access == Access::Write;
    // A sound database whose tables do not fit ours is not a store of ours.
    const bool fits =
        (!write || exec(kSchema)) && prepare("SELECT type, value FROM kv WHERE key = ?1", &get_) &&
        prepare("SELECT key, type, value FROM kv ORDER BY key", &all_) &&
        (!write || (prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", &put_) &&
                    prepare("DELETE FROM kv WHERE key = ?1", &del_)));
    // If kv exists with other columns, CREATE does nothing and a prepare fails with SQLITE_ERROR.
    // Codes such as busy or full leave foreign_ unset, so they do not condemn the file.
    if (!fits) {
        foreign_ = (lastRc_ & 0xff) == SQLITE_ERROR;
        return false;
    }
    // The journal mode is switched last: a file that turns out not to be
    // ours is moved aside exactly as it was found.
    // WAL + NORMAL: a commit is in the log file before the set returns,
    // which survives any process kill; only a power cut may lose the last
    // sets, and the file is never left inconsistent.
    return !write || (exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL"));
}

StoreConnection::~StoreConnection() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some. Finalizing a null one does nothing.
    for (sqlite3_stmt* st : {get_, put_, del_, all_}) sqlite3_finalize(st);
    sqlite3_close(conn_);
}

// The code is kept in lastRc_, so when a chain of && stops, failure() can still tell which error
// stopped it.
bool StoreConnection::exec(const char* sql) {
    return (lastRc_ = sqlite3_exec(conn_, sql, nullptr, nullptr, nullptr)) == SQLITE_OK;
}

bool StoreConnection::prepare(const char* sql, sqlite3_stmt** st) {
    return (lastRc_ = sqlite3_prepare_v3(conn_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr)) ==
           SQLITE_OK;
}

// The first row of PRAGMA quick_check is "ok" for a sound file.
bool StoreConnection::quickCheck() {
    sqlite3_stmt* st = nullptr;
    if ((lastRc_ = sqlite3_prepare_v2(conn_, "PRAGMA quick_check(1)", -1, &st, nullptr)) != SQLITE_OK)
        return false;
    int rc = sqlite3_step(st);
    const unsigned char* first = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
    // Compared before the statement is finalized, since the text belongs to it.
    bool ok = first && std::strcmp(reinterpret_cast<const char*>(first), "ok") == 0;
    // A row with other text is a successful step that describes damage, so it is turned into
    // SQLITE_CORRUPT; without a row the step's own code is kept.
    lastRc_ = ok ? SQLITE_OK : rc == SQLITE_ROW ? SQLITE_CORRUPT : rc;
    sqlite3_finalize(st);
    return ok;
}

StoreConnection::Failure StoreConnection::failure() const {
    Failure f;
    f.rc = lastRc_;
    f.foreign = foreign_;
    f.why = conn_ ? sqlite3_errmsg(conn_) : sqlite3_errstr(lastRc_);
    // After damage found by quickCheck the connection itself has no error to tell, so the text
    // comes from lastRc_.
    if (f.why.empty() || f.why == "not an error") f.why = sqlite3_errstr(lastRc_);
    return f;
}

// A write-protected file can have put_ prepared too, so SQLite is asked as well.
bool StoreConnection::writable() const { return put_ && !sqlite3_db_readonly(conn_, "main"); }

bool StoreConnection::fetch(const std::string& key, Value& out) const {
    Use use(get_);
    bindKey(use.st, key);
    return sqlite3_step(use.st) == SQLITE_ROW && decode(use.st, 0, out);
}

std::vector<KeyValueStore::Entry> StoreConnection::rows() const {
    std::vector<KeyValueStore::Entry> out;
    Use use(all_);
    while (sqlite3_step(use.st) == SQLITE_ROW) {
        KeyValueStore::Entry e;
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.st, 0));
        // One unreadable row is skipped without ending the list, just as fetch() treats it as
        // absent.
        if (!key || !decode(use.st, 1, e.value)) continue;
        e.key.assign(key, static_cast<size_t>(sqlite3_column_bytes(use.st, 0)));
        out.push_back(std::move(e));
    }
    return out;
}

bool StoreConnection::step(sqlite3_stmt* st, const std::string& key, const Value* value) {
    Use use(st);
    bindKey(st, key);
    if (value) bindValue(st, *value);
    const int rc = sqlite3_step(st);
    // Neither statement returns rows, so done is the one success; deleting an absent key also ends
    // this way.
    if (rc == SQLITE_DONE) return true;
    lastRc_ = rc;
    return false;
}

bool StoreConnection::write(const Changes& changes, Failure& failure) {
    if (!put_) {
        failure = {SQLITE_READONLY, sqlite3_errstr(SQLITE_READONLY), false};
        return false;
    }
    // IMMEDIATE takes the write lock now, so a busy database fails here and not halfway through
    // the batch.
    bool ok = exec("BEGIN IMMEDIATE");
    for (auto it = changes.begin(); ok && it != changes.end(); ++it)
        ok = it->second ? step(put_, it->first, &*it->second) : step(del_, it->first, nullptr);
    if (ok && exec("COMMIT")) return true;
    // Recorded before the rollback, which would replace the connection's error message.
    failure = this->failure();
    // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is then on
    // again and no transaction is left to end.
    if (!sqlite3_get_autocommit(conn_)) sqlite3_exec(conn_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

void StoreConnection::checkpoint() {
    // Passive copies what it can without waiting for other connections; whatever remains stays in
    // the log.
    sqlite3_wal_checkpoint_v2(conn_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace eng
