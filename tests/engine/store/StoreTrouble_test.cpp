// A disk that refuses writes (full, failing, read-only) never costs the
// player the store: the file stays as it is, its values are shown, the
// changes wait in memory and reach the disk once writing works again. Only
// a damaged file is set aside, and only when it can be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "support/FaultyVfs.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::KeyValueStore;
using ogtest::FaultyVfs;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Only text ended by a newline counts: "a\nb" gives just "a". The tests use the size as the number
// of complete messages printed.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    return out;
}

class StoreTroubleTest : public ::testing::Test {
protected:
    // A sound store with some progress, closed as the game leaves it.
    void writeProgress() {
        // The store is closed by its destructor on return, so the tests begin with a finished file
        // that no one holds open.
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        ASSERT_TRUE(store.setInt("INT_INT_UNLOCK_NUM", 37));
        ASSERT_TRUE(store.setInt("INT_INT_GOLD_NUM", 4200));
    }
    // Looks at the names directly inside the scratch folder, which is where a file set aside
    // beside save.db would appear.
    bool anythingSetAside() const {
        for (const auto& e : fs::directory_iterator(dir_.path()))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }

    ogtest::ScratchFolder dir_{"og-store-trouble"};
    std::string path_ = (dir_ / "save.db").string();
};

// Holds a function and not a finished plan, so each test asks for its plan when it starts.
struct Fault {
    const char* name;
    FaultyVfs::Plan (*plan)();
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class RefusedWritesTest : public StoreTroubleTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(RefusedWritesTest, TheStoreIsReadAsItIsAndTheFileStaysUntouched) {
    writeProgress();
    const std::string before = readFile(path_);
    ::testing::internal::CaptureStderr();
    {
        // Declared before the store and therefore destroyed after it, so the faults still apply
        // while the store closes and makes its last attempt to save.
        FaultyVfs vfs(GetParam().plan());
        KeyValueStore store;
        // Refused writes do not make open() fail, because the existing values can still be read.
        EXPECT_TRUE(store.open(path_));
        EXPECT_EQ(store.getInt("INT_INT_UNLOCK_NUM"), 37);
        EXPECT_FALSE(store.setInt("INT_INT_GOLD_NUM", 3000));
        EXPECT_FALSE(store.setInt("SCORE1", 500));
        // Held in memory: the game's values stay consistent.
        EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), 3000);
        // The two saved keys plus SCORE1; the new gold value replaces its key and does not add
        // one.
        EXPECT_EQ(store.entries().size(), 3u);
        EXPECT_EQ(store.unsavedChanges(), 2u);
    }
    // Fetched after the scope has ended because the line about unsaved changes is printed as the
    // store closes.
    const std::vector<std::string> said = lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(said.size(), 2u) << "one line for the trouble, one for what was not saved";
    EXPECT_NE(said[0].find(path_), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("cannot be written"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("2 changes could not be saved"), std::string::npos) << said[1];
    EXPECT_FALSE(anythingSetAside());
    EXPECT_TRUE(readFile(path_) == before) << "the store file is as it was";
}

TEST_P(RefusedWritesTest, HeldChangesAreWrittenOnceWritingWorksAgain) {
    writeProgress();
    ::testing::internal::CaptureStderr();
    {
        FaultyVfs vfs(GetParam().plan());
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        EXPECT_FALSE(store.setInt("INT_INT_GOLD_NUM", 3000));
        // A removal is held like a set: it is refused by the disk but still counts as a change to
        // write later.
        EXPECT_FALSE(store.remove("INT_INT_UNLOCK_NUM"));
        FaultyVfs::setPlan({});  // space is back, the file writable again
        // One successful write carries the waiting changes with it, which is why the unsaved count
        // drops to 0 and not to 2.
        EXPECT_TRUE(store.setInt("SCORE1", 500));
        EXPECT_EQ(store.unsavedChanges(), 0u);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("saving again"), std::string::npos) << said;
    // A new store, opened after the faulty layer is gone, shows that the changes are in the file
    // and not merely in the first store's memory.
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), 3000);
    EXPECT_EQ(store.getInt("SCORE1"), 500);
    EXPECT_FALSE(store.has("INT_INT_UNLOCK_NUM"));
    EXPECT_FALSE(anythingSetAside());
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusedWritesTest,
                         ::testing::Values(Fault{"fullDisk", FaultyVfs::fullDisk},
                                           Fault{"ioError", FaultyVfs::ioError},
                                           Fault{"readOnlyFile", FaultyVfs::readOnly}),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(StoreTroubleTest, ADiskThatFillsDuringPlayKeepsTheChangesUntilAFlushSucceeds) {
    // An empty plan injects no faults, so the store opens and saves normally until fullDisk is set
    // below.
    FaultyVfs vfs({});
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(store.setInt("INT_INT_GOLD_NUM", 1000));
    FaultyVfs::setPlan(FaultyVfs::fullDisk());
    EXPECT_FALSE(store.setInt("INT_INT_GOLD_NUM", 800));
    // A transaction that cannot be committed returns false, yet its sets are kept like single
    // ones: STAR3 is still there after the reopening.
    EXPECT_FALSE(store.transaction([&] { store.setInt("STAR3", 2); }));
    EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), 800);
    FaultyVfs::setPlan({});
    // With the disk working again, flush() alone writes what was held; no new set is needed.
    store.flush();
    EXPECT_EQ(store.unsavedChanges(), 0u);
    store.close();
    // Reopening makes the getters read from the file, since close() lets go of values in memory.
    ASSERT_TRUE(store.open(path_));
    EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), 800);
    EXPECT_EQ(store.getInt("STAR3"), 2);
}

// The file name has 248+3=251 characters and ".corrupt-1" adds 10, giving 261, over the usual
// limit of 255. The rename therefore fails, and open() must return false, leave the bytes alone
// and report it in one line.
TEST_F(StoreTroubleTest, ADamagedStoreThatCannotBeMovedStaysAndNothingClaimsAMove) {
    // With the longest name a folder allows, "<name>.corrupt-1" is too long
    // to rename to: the store cannot be moved aside.
    const std::string path = (dir_ / (std::string(248, 'n') + ".db")).string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "not a database, and not ours to throw away\n";
    }
    const std::string before = readFile(path);
    ::testing::internal::CaptureStderr();
    KeyValueStore store;
    EXPECT_FALSE(store.open(path));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("could not be kept aside"), std::string::npos) << said;
    // The message must not mention a name that was never created, or a player would search for a
    // file that does not exist.
    EXPECT_EQ(said.find(".corrupt-"), std::string::npos) << said;
    EXPECT_TRUE(readFile(path) == before);
    EXPECT_FALSE(anythingSetAside());
    EXPECT_TRUE(store.setAsidePath().empty());
    // Play goes on from memory.
    EXPECT_FALSE(store.setInt("INT_INT_GOLD_NUM", 900));
    EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), 900);
    ::testing::internal::CaptureStderr();
    // A change is still held, so closing can print a line about it; the capture keeps that out of
    // the test output.
    store.close();
    ::testing::internal::GetCapturedStderr();
}

TEST_F(StoreTroubleTest, ASetAsideStoreNamesTheFileItWasKeptAs) {
    {
        std::ofstream out(path_, std::ios::binary);
        out << "garbage";
    }
    ::testing::internal::CaptureStderr();
    KeyValueStore store;
    ASSERT_TRUE(store.open(path_));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The path, the printed message and the file on disk must all agree on the same name.
    EXPECT_EQ(store.setAsidePath(), path_ + ".corrupt-1");
    EXPECT_EQ(lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("kept as " + path_ + ".corrupt-1"), std::string::npos) << said;
    EXPECT_EQ(readFile(path_ + ".corrupt-1"), "garbage");
    store.close();
    ASSERT_TRUE(store.open(path_));
    // setAsidePath() describes the latest open() only, so an earlier move is forgotten once the
    // new file opens soundly.
    EXPECT_TRUE(store.setAsidePath().empty()) << "a sound reopening keeps nothing aside";
}

}  // namespace
