// A program that cannot find the files its title shows says so, on stderr
// and in its window, instead of opening a black one.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/res/Image.h"
#include "src/app/StartLayer.h"
#include "src/sim/ResourcePaths.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using ogtest::ProgramOutcome;

// Compared letter by letter with what the program prints, so a change of wording there has to be
// made here too.
constexpr const char* kNotice = "Game files are missing: run orbglimmers --check-data to list them";

// Counts how often the part occurs. The search moves on by one character after each hit, so
// overlapping ones count as well: "aa" occurs twice in "aaa".
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Taken from StartLayer itself, so a picture added to the title is covered without a change here.
std::vector<std::string> titleFiles() {
    std::vector<std::string> files = StartLayer::decorationPictures();
    files.emplace_back(StartLayer::kLayoutFile);
    return files;
}

// The program run with its built-in resource folder hidden, so only the
// --res folders count.
class TitleFilesTest : public ogtest::ProgramTest {
protected:
    // Set in this process's environment, which the program started by the test inherits.
    void SetUp() override { setenv(sim::kHideBuiltInResources, "1", 1); }
    void TearDown() override { unsetenv(sim::kHideBuiltInResources); }

    // A resource folder holding the title's files from the game's content, all but `left_out`.
    fs::path titleFolderWithout(const std::string& leftOut) {
        const fs::path folder = dir / "res";
        for (const std::string& name : titleFiles()) {
            // The name must match an entry of titleFiles() exactly, folder part included; any
            // other name leaves out nothing.
            if (name == leftOut) continue;
            // A name may contain folders, and copy_file does not create them.
            fs::create_directories((folder / name).parent_path());
            fs::copy_file(fs::path(OG_BUILD_RES_DIR) / name, folder / name);
        }
        return folder;
    }
    ProgramOutcome runWithRes(const fs::path& res, const std::string& args = "") {
        // The quotes keep a path with spaces together as one argument.
        return run("--res '" + res.string() + "' " + args);
    }
};

TEST_F(TitleFilesTest, AnEmptyResourceFolderGivesTheNoticeOnceAndFails) {
    fs::create_directories(dir / "empty");
    // No frame limit is given, so the program has to end by itself after the notice.
    ProgramOutcome o = runWithRes(dir / "empty");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(count(o.err, kNotice), 1u) << o.err;
}

TEST_F(TitleFilesTest, EachTitleFileIsNeeded) {
    for (const std::string& name : titleFiles()) {
        // The helper only adds files. Without this, the file left out now would still be there
        // from the round before, and copying over the others would fail.
        fs::remove_all(dir / "res");
        ProgramOutcome o = runWithRes(titleFolderWithout(name));
        EXPECT_EQ(o.exitCode, 1) << name;
        EXPECT_EQ(count(o.err, kNotice), 1u) << name << ": " << o.err;
    }
}

TEST_F(TitleFilesTest, TheTitleFilesAloneAreEnoughToStart) {
    // Every title file is present and nothing else, so a clean start shows that the list is
    // complete. One frame is enough for the dump to name the scene.
    ProgramOutcome o = runWithRes(titleFolderWithout(""), "--max-frames 1 --dump -");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err.find(kNotice), std::string::npos) << o.err;
    EXPECT_STREQ(json(o.out)["scene"].GetString(), "StartLayer");
}

TEST_F(TitleFilesTest, TheDemoNeedsNoFiles) {
    fs::create_directories(dir / "empty");
    // The same empty folder makes a normal start fail, so it is --demo that makes the difference.
    ProgramOutcome o = runWithRes(dir / "empty", "--demo --max-frames 1");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err.find(kNotice), std::string::npos) << o.err;
}

TEST_F(TitleFilesTest, TheNoticeShowsTheLineInsteadOfPlayingTheScript) {
    fs::create_directories(dir / "empty");
    const fs::path png = dir / "notice.png";
    // The script taps a button that only the title would have. If it were played, the tap would
    // fail and add an error of its own.
    ProgramOutcome o = runWithRes(dir / "empty", script("{\"tap\":\"Button_start\"}\n") + " --dump - " +
                                                     "--screenshot '" + png.string() + "'");
    EXPECT_EQ(o.exitCode, 1);
    // Looks for the prefix and not the notice, so any second message from the program would be
    // counted too.
    EXPECT_EQ(count(o.err, "orbglimmers: "), 1u) << o.err;
    rapidjson::Document doc = json(o.out);
    ASSERT_TRUE(doc.IsObject());
    EXPECT_STREQ(doc["scene"].GetString(), "NoticeLayer");
    // No frame has been run, yet the dump and the picture are still written.
    EXPECT_EQ(doc["frame"].GetInt(), 0);
    eng::Image image;
    ASSERT_TRUE(image.loadFromFile(png.string()));
    std::set<uint32_t> colours;
    // Looks at every second pixel in both directions, a quarter of the picture, which is enough to
    // meet the text.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            eng::Color4B c = image.pixel(x, y);
            // Packs red, green and blue into one number so the set can tell colours apart; alpha
            // is left out.
            colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 2u);  // the background and the text's glyphs
}

}  // namespace
