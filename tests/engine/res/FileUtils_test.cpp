/*
 * Checks how names become full paths, how bytes are read back and where the writable folder lies.
 * Search paths and the writable path are state of the one FileUtils instance, so the fixture
 * points it at a scratch folder before each of its tests and destroys it afterwards. Failed reads
 * are observed through the missing-asset count in eng::log, which the fixture also resets.
 * directoryOf is static and is tested without the fixture.
 */
#include "engine/res/FileUtils.h"

#include <cstdlib>

#include "ResTestDir.h"

namespace {

using eng::FileUtils;

class FileUtilsTest : public ogtest::ResTest {};

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheFileWins) {
    writeFile("base/a.txt", "base");
    writeFile("mod/a.txt", "mod");
    writeFile("base/only.txt", "only");
    auto& fu = FileUtils::getInstance();
    fu.setSearchPaths({path("base")});
    fu.addSearchPath(path("mod"));
    EXPECT_EQ(fu.getStringFromFile("a.txt"), "base");

    // The folder is already listed last; passing true moves the lookup order so that it comes
    // first. The search still falls through file by file, which is why only.txt is found in base.
    fu.addSearchPath(path("mod"), true);
    EXPECT_EQ(fu.getStringFromFile("a.txt"), "mod");
    EXPECT_EQ(fu.getStringFromFile("only.txt"), "only");
    EXPECT_EQ(fu.fullPathForFilename("only.txt"), path("base") + "/only.txt");
    EXPECT_EQ(fu.searchPaths().front(), path("mod") + "/");
}

TEST_F(FileUtilsTest, FullPathIsEmptyForMissingFilesAndFolders) {
    writeFile("sub/file.txt", "x");
    auto& fu = FileUtils::getInstance();
    EXPECT_EQ(fu.fullPathForFilename("nope.txt"), "");
    // The folder exists on disk, but just regular files count as found.
    EXPECT_EQ(fu.fullPathForFilename("sub"), "");
    EXPECT_EQ(fu.fullPathForFilename(""), "");
    EXPECT_TRUE(fu.isFileExist("sub/file.txt"));
    EXPECT_FALSE(fu.isFileExist("sub"));
}

TEST_F(FileUtilsTest, AbsoluteNamesSkipTheSearchPaths) {
    writeFile("abs.txt", "abs");
    auto& fu = FileUtils::getInstance();
    // With a search path that does not exist, a hit can come only from the absolute name itself.
    fu.setSearchPaths({"/nonexistent-folder"});
    EXPECT_EQ(fu.fullPathForFilename(path("abs.txt")), path("abs.txt"));
    EXPECT_EQ(fu.getStringFromFile(path("abs.txt")), "abs");
    EXPECT_EQ(fu.fullPathForFilename(path("gone.txt")), "");
}

TEST_F(FileUtilsTest, ReadsBytesExactly) {
    // The explicit length of 6 is needed because the text holds a zero byte, where a plain C
    // string would end after "a".
    std::string bytes("a\0b\r\n\xff", 6);
    writeFile("bin.dat", bytes);
    auto data = FileUtils::getInstance().getDataFromFile("bin.dat");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    // An empty file and a missing one both read as empty; the untouched log count is what tells
    // them apart.
    writeFile("empty.dat", "");
    EXPECT_TRUE(FileUtils::getInstance().getDataFromFile("empty.dat").empty());
    EXPECT_EQ(eng::log::missingAssetCount(), 0u);
}

TEST_F(FileUtilsTest, MissingFileIsEmptyAndLoggedOncePerName) {
    auto& fu = FileUtils::getInstance();
    EXPECT_TRUE(fu.getDataFromFile("missing.bin").empty());
    EXPECT_EQ(fu.getStringFromFile("missing.bin"), "");
    // Two reads through different methods share one record, as the record is kept per name and not
    // per call.
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
    fu.getStringFromFile("other.bin");
    EXPECT_EQ(eng::log::missingAssetCount(), 2u);
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlash) {
    auto& fu = FileUtils::getInstance();
    fu.setWritablePath("/tmp/save");
    EXPECT_EQ(fu.writablePath(), "/tmp/save/");
    fu.setWritablePath("/tmp/save/");
    EXPECT_EQ(fu.writablePath(), "/tmp/save/");
}

TEST_F(FileUtilsTest, WritablePathDefaultsToXdgThenHome) {
    // Copied into strings because a later setenv may invalidate the pointer that getenv returned.
    // The checks below are EXPECTs, which do not leave the test, so the restoring code at the end
    // is reached even when one fails.
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/xdg", 1);
    // A new instance is needed for the default path to be worked out from the changed environment.
    FileUtils::destroyInstance();
    EXPECT_EQ(FileUtils::getInstance().writablePath(), "/xdg/orbglimmers/");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/me", 1);
    FileUtils::destroyInstance();
    EXPECT_EQ(FileUtils::getInstance().writablePath(), "/home/me/.local/share/orbglimmers/");

    // An empty copy stands for a variable that was unset, so it is removed again and not set to an
    // empty value.
    if (oldXdg.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

TEST(FileUtilsDirectoryOf, KeepsTheFolderWithItsSlash) {
    struct Case {
        const char* name;
        const char* folder;
    } cases[] = {{"a.png", ""}, {"Map/map1.plist", "Map/"}, {"/abs/x/y.fnt", "/abs/x/"}, {"dir/", "dir/"}};
    // The result is everything up to and including the last slash, so "dir/" comes back whole and
    // "a.png" gives an empty string.
    for (const auto& c : cases) EXPECT_EQ(FileUtils::directoryOf(c.name), c.folder) << c.name;
}

}  // namespace
