// SQLite's own file layer with faults on chosen writes, for tests. While an
// object lives it is the default layer, so every database opened meanwhile
// goes through it (connections opened before keep the plain layer).
#pragma once

#include <sqlite3.h>
#include <unistd.h>

namespace ogtest {

class FaultyVfs {
public:
    struct Plan {
        // Writes numbered `failFrom` on (1 = the first write under this
        // plan) fail with `failRc`; 0 = none fails.
        int failFrom = 0;
        int failRc = SQLITE_FULL;
        // New pages of the log's shared index cannot be made, as on a full disk.
        bool noNewIndexPages = false;
        // The process ends with _exit(exitCode) just before write `exitAt`.
        int exitAt = 0;
        int exitCode = 0;
        // Databases open read-only, as a file without write permission does.
        bool readOnlyFiles = false;
    };
    // Every write fails and no index page can be made.
    static Plan fullDisk() {
        Plan p;
        p.failFrom = 1;
        p.noNewIndexPages = true;
        return p;
    }
    // Every write fails; what is on disk still reads.
    static Plan ioError() {
        Plan p;
        p.failFrom = 1;
        p.failRc = SQLITE_IOERR_WRITE;
        return p;
    }
    static Plan readOnly() {
        Plan p;
        p.readOnlyFiles = true;
        return p;
    }

    explicit FaultyVfs(const Plan& plan) {
        State& s = state();
        sqlite3_initialize();
        s.base = sqlite3_vfs_find(nullptr);
        s.vfs = *s.base;
        s.vfs.zName = "og-faulty";
        s.vfs.szOsFile = int(sizeof(File)) + s.base->szOsFile;
        s.vfs.xOpen = open;
        sqlite3_vfs_register(&s.vfs, 1);
        setPlan(plan);
    }
    ~FaultyVfs() {
        State& s = state();
        sqlite3_vfs_unregister(&s.vfs);
        sqlite3_vfs_register(s.base, 1);
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // A new plan; its writes count from 1 again. Plan{} lifts every fault.
    static void setPlan(const Plan& plan) {
        state().plan = plan;
        state().writes = 0;
    }
    // Writes seen under the current plan.
    static int writes() { return state().writes; }

private:
    struct State {
        sqlite3_vfs vfs;
        sqlite3_vfs* base = nullptr;
        Plan plan;
        int writes = 0;
    };
    // Our header, the system's file right behind it.
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        int mappedPages;
    };
    static State& state() {
        static State s{};
        return s;
    }
    static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }
    static const sqlite3_io_methods* m(sqlite3_file* f) { return in(f)->pMethods; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        State& s = state();
        auto* file = reinterpret_cast<File*>(f);
        file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
        file->mappedPages = 0;
        if (s.plan.readOnlyFiles && (flags & SQLITE_OPEN_MAIN_DB))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = s.base->xOpen(s.base, name, file->inner, flags, outFlags);
        f->pMethods = file->inner->pMethods ? &methods() : nullptr;
        return rc;
    }

    static int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
        State& s = state();
        ++s.writes;
        if (s.plan.exitAt > 0 && s.writes >= s.plan.exitAt) _exit(s.plan.exitCode);
        if (s.plan.failFrom > 0 && s.writes >= s.plan.failFrom) return s.plan.failRc;
        return m(f)->xWrite(in(f), data, n, at);
    }

    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        auto* file = reinterpret_cast<File*>(f);
        if (state().plan.noNewIndexPages && page >= file->mappedPages) return SQLITE_IOERR_SHMSIZE;
        const int rc = m(f)->xShmMap(in(f), page, size, extend, out);
        if (rc == SQLITE_OK && *out && page >= file->mappedPages) file->mappedPages = page + 1;
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods table = {
            3,
            [](sqlite3_file* f) { return m(f)->xClose(in(f)); },
            [](sqlite3_file* f, void* d, int n, sqlite3_int64 at) { return m(f)->xRead(in(f), d, n, at); },
            write,
            [](sqlite3_file* f, sqlite3_int64 size) { return m(f)->xTruncate(in(f), size); },
            [](sqlite3_file* f, int flags) { return m(f)->xSync(in(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return m(f)->xFileSize(in(f), size); },
            [](sqlite3_file* f, int lock) { return m(f)->xLock(in(f), lock); },
            [](sqlite3_file* f, int lock) { return m(f)->xUnlock(in(f), lock); },
            [](sqlite3_file* f, int* out) { return m(f)->xCheckReservedLock(in(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return m(f)->xFileControl(in(f), op, arg); },
            [](sqlite3_file* f) { return m(f)->xSectorSize(in(f)); },
            [](sqlite3_file* f) { return m(f)->xDeviceCharacteristics(in(f)); },
            shmMap,
            [](sqlite3_file* f, int at, int n, int flags) { return m(f)->xShmLock(in(f), at, n, flags); },
            [](sqlite3_file* f) { m(f)->xShmBarrier(in(f)); },
            [](sqlite3_file* f, int drop) { return m(f)->xShmUnmap(in(f), drop); },
            [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                return m(f)->xFetch(in(f), at, n, out);
            },
            [](sqlite3_file* f, sqlite3_int64 at, void* p) { return m(f)->xUnfetch(in(f), at, p); },
        };
        return table;
    }
};

}  // namespace ogtest
