/*
 * Checks how the built-in resource folder is found from the path of the program. The share folder
 * beside bin is preferred, then a res folder beside the program itself. Each test lays out its own
 * folders under a temporary root, which is removed afterwards.
 */
#include "src/sim/ResourcePaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ResourcePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("og-respaths-" + std::to_string(getpid()));
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(ResourcePathsTest, InstalledProgramReadsShareBesideItsBin) {
    fs::create_directories(root / "share" / "orbglimmers" / "res");
    fs::create_directories(root / "bin" / "res");  // the installed layout wins
    // No program file is created here: the path alone decides where to look.
    EXPECT_EQ(sim::builtInResourceDir((root / "bin" / "orbglimmers").string()),
              (root / "share" / "orbglimmers" / "res").string());
}

TEST_F(ResourcePathsTest, BuildTreeProgramReadsTheResFolderBesideIt) {
    fs::create_directories(root / "bin" / "res");
    EXPECT_EQ(sim::builtInResourceDir((root / "bin" / "orbglimmers").string()),
              (root / "bin" / "res").string());
}

TEST_F(ResourcePathsTest, HiddenBuiltInFolderIsNotFound) {
    fs::create_directories(root / "share" / "orbglimmers" / "res");
    setenv(sim::kHideBuiltInResources, "", 1);
    EXPECT_EQ(sim::builtInResourceDir((root / "bin" / "orbglimmers").string()), "");
    // The variable belongs to the whole process, so leaving it set would hide the folder from
    // later tests.
    unsetenv(sim::kHideBuiltInResources);
}

TEST_F(ResourcePathsTest, ThisProgramIsFound) {
    std::string self = sim::programPath();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::exists(self));
    EXPECT_EQ(sim::builtInResourceDir(""), "");
}

}  // namespace
