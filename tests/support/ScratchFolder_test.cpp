/*
 * Checks the life of a scratch folder on the real file system: it is made empty directly under the
 * temporary folder, and it goes when its object does. The name depends only on the kind, the
 * process and the running test. Two objects of one kind made in the same test therefore get the
 * same path, which the leftover test relies on.
 */
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

bool isEmptyFolder(const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }

TEST(ScratchFolder, IsAnEmptyFolderNamedAfterTheTestAndGoneWithTheObject) {
    fs::path made;
    {
        ogtest::ScratchFolder folder("og-check");
        made = folder.path();
        EXPECT_TRUE(isEmptyFolder(made));
        EXPECT_EQ(made.parent_path(), fs::temp_directory_path());
        EXPECT_EQ(made.filename().string(),
                  "og-check-" + std::to_string(::getpid()) +
                      "-ScratchFolder.IsAnEmptyFolderNamedAfterTheTestAndGoneWithTheObject");
        std::ofstream(folder / "note.txt") << "kept until the end";
        EXPECT_TRUE(fs::exists(made / "note.txt"));
    }
    EXPECT_FALSE(fs::exists(made));
}

TEST(ScratchFolder, WhatAnEarlierRunLeftIsCleared) {
    // The temporary object dies at the end of this statement and removes its folder, so only the
    // path is left to rebuild by hand.
    fs::path leftover = std::make_unique<ogtest::ScratchFolder>("og-check")->path();
    fs::create_directories(leftover / "old");
    std::ofstream(leftover / "old" / "save.sqlite") << "stale";
    ogtest::ScratchFolder folder("og-check");
    EXPECT_EQ(folder.path(), leftover);
    EXPECT_TRUE(isEmptyFolder(folder.path()));
}

TEST(ScratchFolder, KindsKeepTheFoldersOfOneTestApart) {
    ogtest::ScratchFolder store("og-store");
    ogtest::ScratchFolder program("og-program");
    EXPECT_NE(store.path(), program.path());
    EXPECT_TRUE(isEmptyFolder(store.path()));
    EXPECT_TRUE(isEmptyFolder(program.path()));
}

class ParameterisedScratch : public ::testing::TestWithParam<int> {};

// A value-parameterised test's name ends in a slash and an index, here /0 and /1, which unreplaced
// would nest the folder deeper.
TEST_P(ParameterisedScratch, NamesWithSlashesMakeNoSubfolders) {
    ogtest::ScratchFolder folder("og-check");
    EXPECT_EQ(folder.path().parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(isEmptyFolder(folder.path()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParameterisedScratch, ::testing::Values(1, 2));

}  // namespace
