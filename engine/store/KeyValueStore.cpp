/*
 * Every change goes first into a map of pending changes and is written from there to the database
 * as one batch, which empties the map only after a commit. Reads look in the map before the
 * database, so a held change is visible at once whether or not the disk took it. While a
 * transaction is open the batch just grows, and the end of the outermost one writes it. A failed
 * write leaves the batch whole for the next change, flush or close to try again.
 */
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/StoreConnection.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

using Access = StoreConnection::Access;

// Renames the database (and its log) to the first free "<path>.corrupt-<n>";
// empty when the file could not be moved.
std::string moveAside(const std::string& path, std::error_code& ec) {
    // If ".corrupt-1" and ".corrupt-2" are taken, n stops at 3. An error makes exists return
    // false, which ends the loop and leaves the verdict to the rename.
    int n = 1;
    while (fs::exists(path + ".corrupt-" + std::to_string(n), ec)) ++n;
    std::string target = path + ".corrupt-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    // The log belongs to the old file; replayed into a new one it would do harm.
    std::error_code ignored;
    // The suffix goes after the new name, giving "<path>.corrupt-1-wal", which is where SQLite
    // looks for the log of the moved database.
    for (const char* suffix : {"-wal", "-journal"})
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, target + suffix, ignored);
    // This is only an index that SQLite rebuilds from the log, so it need not be kept.
    fs::remove(path + "-shm", ignored);
    return target;
}

// The sound file as it is, for reading, when it cannot be opened for writing.
std::unique_ptr<StoreConnection> openForReading(const std::string& path) {
    StoreConnection::Failure ignored;
    std::unique_ptr<StoreConnection> db = StoreConnection::open(path, Access::Read, ignored);
    // Plain reading comes first because it still honours the log and locks; the as-is way ignores
    // both.
    return db ? std::move(db) : StoreConnection::open(path, Access::ReadAsIs, ignored);
}

}  // namespace

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() { close(); }

bool KeyValueStore::open(const std::string& path) {
    // Must come before path_ changes: changes still held belong to the previous file and are
    // written there.
    close();
    path_ = path;
    // Set before any attempt to connect, so that a store whose open fails still takes changes in
    // memory.
    active_ = true;
    setAside_.clear();
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    StoreConnection::Failure failure;
    db_ = StoreConnection::open(path, Access::Write, failure);
    // Only an existing regular file is moved, and only when the failure blames its content.
    if (!db_ && failure.fileIsUnusable() && fs::is_regular_file(path, ec)) {
        setAside_ = moveAside(path, ec);
        if (setAside_.empty()) {
            reportTrouble("could not be read and could not be kept aside", failure.why + "; " + ec.message());
            return false;
        }
        log::warn("store %s could not be read (%s); kept as %s, starting a new one", path.c_str(),
                  failure.why.c_str(), setAside_.c_str());
        db_ = StoreConnection::open(path, Access::Write, failure);
    }
    // Whatever else went wrong is not the file's fault: it stays as it is.
    if (!db_ && !failure.fileIsUnusable()) db_ = openForReading(path);
    // SQLite may open a write-protected file read-only although writing was asked for. That counts
    // as success, so failure.why can be empty here.
    if (!db_)
        reportTrouble("cannot be opened", failure.why);
    else if (!db_->writable())
        reportTrouble("cannot be written, reading it as it is",
                      failure.why.empty() ? "read-only file or folder" : failure.why);
    return db_ != nullptr;
}

void KeyValueStore::close() {
    if (!pending_.empty() && !writeHeld())
        log::warn("store %s: %zu changes could not be saved", path_.c_str(), pending_.size());
    db_.reset();
    pending_.clear();
    troubled_ = false;
    active_ = false;
}

bool KeyValueStore::isOpen() const { return db_ != nullptr; }

void KeyValueStore::reportTrouble(const char* what, const std::string& why) {
    // The flag stays up until a write succeeds or the store closes, so a hundred failed sets in a
    // row log one line.
    if (troubled_) return;
    troubled_ = true;
    log::warn("store %s %s (%s); playing on, changes are kept until they can be saved", path_.c_str(), what,
              why.c_str());
}

void KeyValueStore::reconnect() {
    StoreConnection::Failure ignored;
    std::unique_ptr<StoreConnection> fresh = StoreConnection::open(path_, Access::Write, ignored);
    // The old connection is replaced only by a writable one, so a read-only one goes on serving
    // reads.
    if (fresh && fresh->writable()) db_ = std::move(fresh);
}

bool KeyValueStore::writeHeld() {
    // Within a transaction true means "taken", not "written".
    if (depth_ > 0 || pending_.empty()) return true;
    if (!db_ || !db_->writable()) reconnect();
    // Reported as it stands when no writable connection is found, because write() then never runs
    // to fill it in.
    StoreConnection::Failure failure{0, "read-only file or folder", false};
    if (db_ && db_->writable() && db_->write(pending_, failure)) {
        pending_.clear();
        if (troubled_) log::warn("store %s: saving again", path_.c_str());
        troubled_ = false;
        return true;
    }
    reportTrouble("cannot be written", failure.why);
    return false;
}

bool KeyValueStore::change(const std::string& key, std::optional<Value> v) {
    if (!active_) return false;
    // A later change to the same key replaces the earlier one: setting 1, 2 and 3 in a transaction
    // writes one row, holding 3.
    pending_[key] = std::move(v);
    ++changes_;
    return writeHeld();
}

bool KeyValueStore::fetch(const std::string& key, Value& out) const {
    if (auto it = pending_.find(key); it != pending_.end()) {
        // A held removal must hide the row still in the database; falling through would bring the
        // old value back.
        if (!it->second) return false;
        out = *it->second;
        return true;
    }
    return db_ && db_->fetch(key, out);
}

// The type must match exactly, with no conversion: a 5 stored by setInt gives the default when
// read by getInt64.
template <class T>
T KeyValueStore::get(const std::string& key, T def) const {
    Value v;
    if (!fetch(key, v)) return def;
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
    if (const float* f = std::get_if<float>(&v); f && !std::isfinite(*f)) return false;
    return change(key, v);
}

bool KeyValueStore::has(const std::string& key) const {
    Value v;
    return fetch(key, v);
}

bool KeyValueStore::remove(const std::string& key) { return change(key, std::nullopt); }

bool KeyValueStore::transaction(const std::function<void()>& fn) {
    // The guard lowers the depth even if fn throws; the changes made so far then stay held for the
    // next write.
    struct Depth {
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        int& depth;
    };
    // The size of pending_ would not do: it may hold older changes, and overwriting a held key
    // leaves it the same.
    const uint64_t before = changes_;
    {
        Depth inside(depth_);
        fn();
    }
    // One that changed nothing has nothing to commit (and no retry to make).
    return depth_ > 0 || changes_ == before || writeHeld();
}

void KeyValueStore::flush() {
    // Held changes are written first so that the checkpoint covers them too.
    if (depth_ == 0 && writeHeld() && db_ && db_->writable()) db_->checkpoint();
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::map<std::string, Value> merged;
    // Stored rows go in first and held changes over them: rows a=1, b=2 with b removed and c=3
    // held give a=1, c=3.
    if (db_)
        for (Entry& e : db_->rows()) merged.emplace(std::move(e.key), std::move(e.value));
    for (const auto& [key, v] : pending_) {
        if (v)
            merged[key] = *v;
        else
            merged.erase(key);
    }
    std::vector<Entry> out;
    out.reserve(merged.size());
    for (auto& [key, v] : merged) out.push_back(Entry{key, std::move(v)});
    return out;
}

}  // namespace eng
