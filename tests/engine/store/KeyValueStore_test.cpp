/*
 * Exercises the key-value store against real SQLite files in a temporary folder made for each
 * test. Values are written through one store object and read through a second one after the first
 * has closed, so the checks see what reached the disk and not what was held in memory. Other tests
 * alter the file behind the store's back, with raw SQL or damaged bytes, and expect bad rows to
 * read as absent and bad files to be moved aside. One test kills a writing child process and
 * demands back every value it had acknowledged.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;
using Type = KeyValueStore::Type;
using Value = KeyValueStore::Value;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer, and tmpl holds
        // the real folder name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "og-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        // The two inner folders are not created here, so a successful open() also proves that the
        // store makes missing parents.
        path_ = (dir_ / "nested" / "folder" / "save.db").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs SQL straight on the file, as another program (or damage) would.
    void rawSql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        // The message is allocated by SQLite and must be released with sqlite3_free, which accepts
        // null when there was no error.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    fs::path dir_;
    std::string path_;
};

// ---- values ---------------------------------------------------------------

const std::string kLong(100000, 'x');

const Value kValues[] = {
    Value{true},
    Value{false},
    Value{int32_t{0}},
    Value{int32_t{-1}},
    Value{int32_t{INT_MAX}},
    Value{int32_t{INT_MIN}},
    Value{int64_t{1700000000123}},
    Value{std::numeric_limits<int64_t>::min()},
    Value{1.5f},
    Value{-0.f},
    Value{FLT_MAX},
    Value{std::numeric_limits<float>::denorm_min()},
    Value{300.f},
    Value{std::string()},
    Value{std::string("LONG_LONG \xc3\xa9t\xc3\xa9")},
    Value{std::string("nul\0inside", 10)},
    Value{kLong},
};

class StoreValueTest : public StoreTest, public ::testing::WithParamInterface<Value> {};

TEST_P(StoreValueTest, ReadsBackWithItsTypeAfterReopening) {
    const Value& v = GetParam();
    {
        // The inner scope destroys this store, which closes the file before the second one opens
        // it.
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        ASSERT_TRUE(store.set("key", v));
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.has("key"));
    // Each default differs from the stored value (!x, ~x, and 42 or "default", which are not in
    // kValues), so a getter that merely returned its default would fail.
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                EXPECT_EQ(store.getBool("key", !x), x);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                EXPECT_EQ(store.getInt("key", ~x), x);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                EXPECT_EQ(store.getInt64("key", ~x), x);
            } else if constexpr (std::is_same_v<T, float>) {
                EXPECT_EQ(store.getFloat("key", 42.f), x);
                // -0.f == 0.f is true, so the comparison above cannot notice a lost sign; signbit
                // can.
                EXPECT_EQ(std::signbit(store.getFloat("key", 42.f)), std::signbit(x));
            } else {
                EXPECT_EQ(store.getString("key", "default"), x);
            }
        },
        v);
    auto entries = store.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "key");
    EXPECT_EQ(entries[0].value, v);
    // Holds only while the Type enumerators keep the order of the variant's alternatives: bool 0,
    // int32 1, int64 2, float 3, string 4.
    EXPECT_EQ(static_cast<size_t>(entries[0].type()), v.index());
}

INSTANTIATE_TEST_SUITE_P(Values, StoreValueTest, ::testing::ValuesIn(kValues));

TEST_F(StoreTest, AbsentKeysGiveTheDefaults) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    // Opening alone creates the file, before anything is set.
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_FALSE(store.has("INT_INT_GOLD_NUM"));
    EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM", 1000), 1000);
    EXPECT_EQ(store.getInt64("LONG", -7), -7);
    EXPECT_TRUE(store.getBool("BOOL_IS_SOUND_OPEN", true));
    EXPECT_EQ(store.getFloat("FLOAT_FLOAT_ONLINE_TIME", 0.5f), 0.5f);
    EXPECT_EQ(store.getString("LONG_LONG_EXIT_TIME"), "");
    EXPECT_TRUE(store.entries().empty());
}

// Types must match exactly: the stored int 1 is not widened to int64 or float, nor read as true. A
// default that differs from the converted value makes any silent conversion visible.
TEST_F(StoreTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.setInt("k", 1));
    EXPECT_EQ(store.getInt("k", 9), 1);
    EXPECT_FALSE(store.getBool("k", false));
    EXPECT_EQ(store.getInt64("k", 9), 9);
    EXPECT_EQ(store.getFloat("k", 9.f), 9.f);
    EXPECT_EQ(store.getString("k", "nine"), "nine");
    // Writing with another type moves the key to that type.
    ASSERT_TRUE(store.setString("k", "1"));
    // A key has one value, so the earlier int is gone after the string is written, even though the
    // text is "1".
    EXPECT_EQ(store.getInt("k", 9), 9);
    EXPECT_EQ(store.getString("k"), "1");
}

TEST_F(StoreTest, NonFiniteFloatsAreRefusedAndTheOldValueStays) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.setFloat("f", 2.f));
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        EXPECT_FALSE(store.setFloat("f", bad)) << bad;
        EXPECT_EQ(store.getFloat("f", 0.f), 2.f);
    }
    // Refusing a value for a new key must not leave an empty entry behind.
    EXPECT_FALSE(store.setFloat("fresh", INFINITY));
    EXPECT_FALSE(store.has("fresh"));
}

// Each row is a key, a type code and a value that does not suit the code. 1099511627776 is 2^40,
// beyond int32; 1e300 is a valid double but beyond float; 9e999 overflows even a double and
// becomes infinity. has(), the getters and entries() must all agree that such rows are absent.
TEST_F(StoreTest, RowsThatDoNotDecodeReadAsAbsent) {
    { KeyValueStore().open(path_); }
    // type codes: 0 bool, 1 int, 2 int64, 3 float, 4 string
    rawSql(
        "INSERT INTO kv VALUES('badType', 9, 1);"
        "INSERT INTO kv VALUES('boolSeven', 0, 7);"
        "INSERT INTO kv VALUES('intTooBig', 1, 1099511627776);"
        "INSERT INTO kv VALUES('floatTooBig', 3, 1e300);"
        "INSERT INTO kv VALUES('floatInf', 3, 9e999);"
        "INSERT INTO kv VALUES('floatAsText', 3, 'one');"
        "INSERT INTO kv VALUES('stringAsBlob', 4, x'00ff');"
        "INSERT INTO kv VALUES('good', 1, 5);");
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    for (const char* key :
         {"badType", "boolSeven", "intTooBig", "floatTooBig", "floatInf", "floatAsText", "stringAsBlob"})
        EXPECT_FALSE(store.has(key)) << key;
    EXPECT_EQ(store.getInt("intTooBig", 3), 3);
    EXPECT_EQ(store.getFloat("floatInf", 3.f), 3.f);
    auto entries = store.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "good");
}

TEST_F(StoreTest, RemoveForgetsAKeyAndEntriesListTheRestSorted) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    store.setInt("SCORE12", 450);
    store.setBool("BOOL_IS_MUSIC_OPEN", false);
    store.setString("zeta", "z");
    EXPECT_TRUE(store.remove("zeta"));
    // Removing a key that does not exist counts as success, since the wanted state already holds.
    EXPECT_TRUE(store.remove("never-there"));
    store.flush();
    auto entries = store.entries();
    ASSERT_EQ(entries.size(), 2u);
    // SCORE12 was written first, so this order comes from sorting by key and not from insertion.
    EXPECT_EQ(entries[0].key, "BOOL_IS_MUSIC_OPEN");
    EXPECT_EQ(entries[0].type(), Type::Bool);
    EXPECT_EQ(entries[1].key, "SCORE12");
    EXPECT_EQ(entries[1].value, Value{int32_t{450}});
}

TEST_F(StoreTest, AStoreThatCannotOpenReadsEmptyAndRefusesSets) {
    fs::create_directories(path_);  // a folder where the file should be
    KeyValueStore store;
    EXPECT_FALSE(store.open(path_));
    // A folder at the path is not treated as a damaged file: it is neither renamed nor replaced.
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(store.getInt("k", 4), 4);
    EXPECT_TRUE(store.entries().empty());
    // Refused by the disk, the value is still held for this run.
    EXPECT_FALSE(store.setInt("k", 5));
    EXPECT_EQ(store.getInt("k", 4), 5);
    EXPECT_EQ(store.unsavedChanges(), 1u);
    store.close();
    EXPECT_TRUE(fs::is_directory(path_));
    // close() drops the held 5, so the default comes back. After a failed open the store still
    // takes values into memory; after close() it does not.
    EXPECT_EQ(store.getInt("k", 4), 4);
    EXPECT_FALSE(store.setInt("k", 6)) << "a closed store takes nothing";
    EXPECT_TRUE(store.entries().empty());
}

// ---- durability -------------------------------------------------------------

// A child writes in a loop and reports each acknowledged index; it is
// killed at an arbitrary point. Everything it reported must be readable.
TEST_F(StoreTest, EveryAcknowledgedSetSurvivesAKill) {
    const int kRounds = 3;
    std::set<int> acked;
    int lastAcked = -1;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each process closes the pipe end it does not use. The child leaves only through
            // _exit, which skips the test framework's and the parent's exit handlers in the forked
            // copy.
            close(fds[0]);
            KeyValueStore store;
            if (!store.open(path_)) _exit(1);
            // Rounds start at 0, 1000000 and 2000000, so their keys do not overlap and "last"
            // keeps growing from round to round.
            for (int i = round * 1000000;; ++i) {
                bool ok = store.setInt("k" + std::to_string(i), i) && store.setInt("last", i);
                // The index is sent only after both sets returned true. Writes this small go into
                // a pipe whole, so the parent does not read half an index.
                if (ok && write(fds[1], &i, sizeof i) != sizeof i) _exit(2);
            }
        }
        // While the parent held its own write end, the draining loop below would never see end of
        // file and would hang after the child's death.
        close(fds[1]);
        int got = 0, index = 0;
        // Kill after a different number of acknowledgements each round.
        while (got < 50 + 97 * round && read(fds[0], &index, sizeof index) == sizeof index) {
            acked.insert(index);
            lastAcked = index;
            ++got;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by itself, with code 1 for a failed open or 2 for a failed report,
        // was not killed by a signal, and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer failed with " << WEXITSTATUS(status);
        // Reports still in the pipe were acknowledged too.
        while (read(fds[0], &index, sizeof index) == sizeof index) {
            acked.insert(index);
            lastAcked = index;
        }
        close(fds[0]);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    for (int i : acked) ASSERT_EQ(store.getInt("k" + std::to_string(i), -1), i);
    // At least, not equal: the child may have stored a further index and been killed before
    // reporting it.
    EXPECT_GE(store.getInt("last", -1), lastAcked);
    EXPECT_EQ(fs::exists(path_ + ".corrupt-1"), false);
}

// ---- damaged files ----------------------------------------------------------

std::string randomBytes(size_t n) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 gen(1234);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

// A plain function pointer is enough because the cases below are lambdas without captures.
struct Damage {
    const char* name;
    // Turns the healthy database file content into damaged content.
    std::string (*apply)(const std::string& healthy);
};

// GoogleTest finds this by argument type and prints the case name; without it a failure would show
// the struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheStoreStartsEmpty) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        // 400 values of 50 characters come to 20000 bytes, so the file grows well past its first
        // 4096 bytes, which the scrambled case leaves intact.
        for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(50, 'v'));
    }
    std::string damaged = GetParam().apply(readFile(path_));
    writeFile(path_, damaged);

    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_TRUE(store.entries().empty());
    // Compared inside EXPECT_TRUE so that a mismatch does not print both binary files.
    EXPECT_TRUE(readFile(path_ + ".corrupt-1") == damaged) << "the damaged file is kept as it was";
    EXPECT_TRUE(store.setInt("fresh", 1));
    store.close();

    // A second damaged file gets the next free name.
    writeFile(path_, damaged);
    ASSERT_TRUE(store.open(path_));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt-2"));
    // The value was set in the file that has just been overwritten, so finding it would mean that
    // memory outlived close().
    EXPECT_FALSE(store.has("fresh"));
}

// The cases range from bytes that were never a database to a sound one with the wrong table. A cut
// at 60 bytes falls inside SQLite's 100-byte header, while the scrambled case keeps a good start,
// so looking at the header alone would not find it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(Damage{"randomBytes", [](const std::string&) { return randomBytes(8192); }},
                      Damage{"text", [](const std::string&) { return std::string("not a database\n"); }},
                      Damage{"truncatedToHalf",
                             [](const std::string& h) { return h.substr(0, h.size() / 2); }},
                      Damage{"truncatedHeader", [](const std::string& h) { return h.substr(0, 60); }},
                      Damage{"scrambledPages",
                             [](const std::string& h) {
                                 std::string r = randomBytes(h.size());
                                 return h.substr(0, 4096) + r.substr(4096);
                             }},
                      Damage{"foreignTable",
                             [](const std::string&) {
                                 // A sound SQLite file with a table "kv" of another shape.
                                 fs::path p =
                                     fs::temp_directory_path() / ("og-foreign-" + std::to_string(getpid()));
                                 sqlite3* db = nullptr;
                                 sqlite3_open(p.c_str(), &db);
                                 sqlite3_exec(db, "CREATE TABLE kv(a, b, c, d)", nullptr, nullptr, nullptr);
                                 sqlite3_close(db);
                                 // Read only after sqlite3_close, when the table is completely in
                                 // the file.
                                 std::string bytes = readFile(p);
                                 fs::remove(p);
                                 return bytes;
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
