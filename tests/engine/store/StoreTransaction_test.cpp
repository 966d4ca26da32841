// The sets of one transaction reach the disk together: another reader sees
// none of them until the outermost transaction ends, and a process killed
// at any write leaves all of them or none.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/KeyValueStore.h"
#include "support/FaultyVfs.h"
#include "support/ScratchFolder.h"

namespace {

using eng::KeyValueStore;
using ogtest::FaultyVfs;

class StoreTransactionTest : public ::testing::Test {
protected:
    ogtest::ScratchFolder dir_{"og-store-txn"};
    std::string path_ = (dir_ / "save.db").string();
};

TEST_F(StoreTransactionTest, OthersSeeTheSetsOnlyWhenTheOutermostTransactionEnds) {
    KeyValueStore store, other;
    ASSERT_TRUE(store.open(path_));
    ASSERT_TRUE(other.open(path_));
    ASSERT_TRUE(store.setInt("INT_INT_GOLD_NUM", 1000));
    const bool committed = store.transaction([&] {
        EXPECT_TRUE(store.setInt("INT_INT_GOLD_NUM", 0));
        EXPECT_TRUE(store.transaction([&] { store.setInt("INT_INT_HEART_NUM", 10); }));
        store.flush();
        EXPECT_TRUE(store.remove("STAR1"));
        // Inside, the new values read back; outside, nothing has moved yet.
        EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), 0);
        EXPECT_EQ(store.getInt("INT_INT_HEART_NUM"), 10);
        EXPECT_EQ(other.getInt("INT_INT_GOLD_NUM"), 1000);
        EXPECT_FALSE(other.has("INT_INT_HEART_NUM"));
    });
    EXPECT_TRUE(committed);
    EXPECT_EQ(other.getInt("INT_INT_GOLD_NUM"), 0);
    EXPECT_EQ(other.getInt("INT_INT_HEART_NUM"), 10);
    EXPECT_EQ(store.unsavedChanges(), 0u);
}

// A child stores a purchase in one transaction and is ended just before
// write n, for every n the purchase makes; each time the store holds the
// whole purchase or none of it.
TEST_F(StoreTransactionTest, AKillAtAnyWriteLeavesTheWholeTransactionOrNone) {
    constexpr int kKilled = 86;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        ASSERT_TRUE(store.setInt("INT_INT_GOLD_NUM", 6000));
        ASSERT_TRUE(store.setInt("INT_INT_HEART_NUM", 2));
    }
    int killPoints = 0, none = 0;
    for (int n = 1;; ++n) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyVfs::Plan plan;
            plan.exitAt = n;
            plan.exitCode = kKilled;
            FaultyVfs vfs(plan);
            KeyValueStore store;
            if (!store.open(path_)) _exit(1);
            const bool ok = store.transaction([&] {
                store.setInt("INT_INT_GOLD_NUM", store.getInt("INT_INT_GOLD_NUM") - 5000);
                store.setInt("INT_INT_HEART_NUM", 10);
                store.setString("LONG_LONG_EXIT_TIME", "1800000000");
                for (int i = 0; i < 40; ++i)
                    store.setString("filler" + std::to_string(i), std::string(300, 'f'));
            });
            _exit(ok ? 0 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == kKilled) << "child failed with " << code << " at write " << n;

        KeyValueStore store;
        ASSERT_TRUE(store.open(path_));
        const bool bought = store.getInt("INT_INT_GOLD_NUM") == 1000;
        EXPECT_EQ(store.getInt("INT_INT_HEART_NUM"), bought ? 10 : 2) << "write " << n;
        EXPECT_EQ(store.has("LONG_LONG_EXIT_TIME"), bought) << "write " << n;
        EXPECT_EQ(store.has("filler39"), bought) << "write " << n;
        EXPECT_EQ(store.getInt("INT_INT_GOLD_NUM"), bought ? 1000 : 6000) << "write " << n;
        if (code == 0) break;
        ++killPoints;
        if (!bought) ++none;
        // Start over from the store as it was before the purchase.
        if (bought) {
            store.setInt("INT_INT_GOLD_NUM", 6000);
            store.setInt("INT_INT_HEART_NUM", 2);
            store.remove("LONG_LONG_EXIT_TIME");
            for (int i = 0; i < 40; ++i) store.remove("filler" + std::to_string(i));
        }
    }
    EXPECT_GE(killPoints, 3);
    EXPECT_GE(none, 1);
}

}  // namespace
