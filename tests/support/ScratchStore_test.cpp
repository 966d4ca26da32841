/*
 * Checks that a store opened through a scratch object starts without values, keeps its file in
 * that object's folder and finds its data again after a close and a second open.
 */
#include "tests/support/ScratchStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ScratchStoreTest : public ::testing::Test {
protected:
    // The store is reached through static calls, so one left open would carry over into the next
    // test.
    void TearDown() override { GameStore::close(); }
};

TEST_F(ScratchStoreTest, StartsEmptyAndKeepsItsFileInTheScratchFolder) {
    ogtest::ScratchStore scratch("og-check");
    ASSERT_TRUE(scratch.open());
    EXPECT_EQ(GameStore::get().getInt("INT_INT_UNLOCK_NUM", -1), -1);
    EXPECT_TRUE(GameStore::get().setInt("INT_INT_UNLOCK_NUM", 12));
    EXPECT_TRUE(fs::exists(scratch.folder() / GameStore::kFileName));
}

TEST_F(ScratchStoreTest, OpenedAgainAfterACloseItFindsWhatWasWritten) {
    ogtest::ScratchStore scratch("og-check");
    ASSERT_TRUE(scratch.open());
    ASSERT_TRUE(GameStore::get().setInt("INT_INT_UNLOCK_NUM", 12));
    GameStore::close();
    // A write to the closed store must report failure, and its 13 must not show up after
    // reopening: the read below still gives 12.
    EXPECT_FALSE(GameStore::get().setInt("INT_INT_UNLOCK_NUM", 13));
    ASSERT_TRUE(scratch.open());
    EXPECT_EQ(GameStore::get().getInt("INT_INT_UNLOCK_NUM", -1), 12);
}

TEST_F(ScratchStoreTest, TheFolderGoesWithTheObject) {
    fs::path folder;
    {
        ogtest::ScratchStore scratch("og-check");
        ASSERT_TRUE(scratch.open());
        GameStore::close();
        folder = scratch.folder().path();
        ASSERT_TRUE(fs::exists(folder / GameStore::kFileName));
    }
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
