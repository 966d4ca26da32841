// The picture generator: with the skeleton picture generator it names every
// picture the game loads and neither writes a file of the other; it writes
// sheets the engine's atlas reader accepts, follows the committed tables and
// makes the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/res/Image.h"
#include "engine/res/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;

// Runs the two generators as child processes and compares the names they print with the sheets
// they write to disk. Names are gathered into sets by lines() and framesUnder(), so order and
// repeats play no part in a comparison. Both programs are taken from OG_BUILD_DIR and must be
// built before these tests run. The fixture gives a test its own scratch folder and removes it
// afterwards; tests that need known input first write a small resource tree into it.
const std::string kProgram = std::string(OG_BUILD_DIR) + "/tools/artgen/og_artgen";
const std::string kSkelart = std::string(OG_BUILD_DIR) + "/tools/skelart/og_skelart";

// The command goes through the shell, so `args` may hold redirections, and only standard output is
// captured. `*status` receives the raw pclose() value: 0 for a clean exit, otherwise a wait status
// and not the plain exit code. If popen() fails it is left untouched, so callers preset it to a
// value that fails their own check.
std::string runProgram(const std::string& program, const std::string& args, int* status = nullptr) {
    std::string out;
    FILE* p = popen((program + " " + args).c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    // pclose() waits for the child to end, so the files it wrote can be read once this function
    // returns.
    int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

std::string run(const std::string& args, int* status = nullptr) { return runProgram(kProgram, args, status); }

// Blank lines are dropped, so empty output gives an empty set and not a set holding "".
std::set<std::string> lines(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.insert(l);
    return out;
}

// A file that can't be opened reads as an empty string, without an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // generator is started.
    std::ofstream(p, std::ios::binary) << text;
}

class ArtgenTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time apart. Only the path is made
    // here; remove_all() accepts a folder that was never created.
    fs::path tmp = fs::temp_directory_path() / ("og_artgen_test_" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(tmp); }
};

// Frame names of every sheet written under `dir`.
std::set<std::string> framesUnder(const fs::path& dir) {
    std::set<std::string> out;
    // The iterator throws when `dir` is missing, so callers check the generator's status first.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".plist") continue;
        // A .plist that the atlas reader refuses adds no names and does not fail the test here.
        if (auto atlas = eng::SpriteAtlas::parse(slurp(e.path())))
            for (const auto& f : atlas->frames) out.insert(f.name);
    }
    return out;
}

TEST_F(ArtgenTest, BothGeneratorsTogetherMakeEveryPictureTheGameNames) {
    int status = -1;
    runProgram(kSkelart, "--out " + (tmp / "skel").string(), &status);
    ASSERT_EQ(status, 0);
    auto made = lines(run("--list"));
    made.merge(lines(runProgram(kSkelart, "--list")));
    // The frame names inside og_skelart's sheets are read from the written files and added to its
    // own list.
    made.merge(framesUnder(tmp / "skel"));
    const auto wanted = lines(slurp(std::string(OG_SOURCE_DIR) + "/tests/tools/artgen/picture_names.txt"));
    // An empty list would let the loop below pass without checking a single name.
    ASSERT_FALSE(wanted.empty());
    for (const auto& name : wanted) EXPECT_TRUE(made.count(name)) << name;
}

// A skeleton and a particle with drawing hints and the frame-animation table
// (og_skelart's), beside a skeleton and a particle without (og_artgen's).
void writeMixedDescriptions(const fs::path& res) {
    writeFile(res / "animation.csv",
              "title\nprefix,atlas,name,delay,count\nBallDie_,Fx/die.plist,BallDie,0.05,3\n");
    writeFile(res / "gameEffect.csv",
              "title\nfile,atlas,picture\nOwl/owl.ExportJson,Owl/owl0.plist,Owl/owl0.png\n"
              "Bat/bat.ExportJson,Bat/bat0.plist,Bat/bat0.png\n");
    // The displays use both accepted forms. The plain string is expected later as the bare frame
    // name owl_body.png, the "file" object as a path beside its description, Owl/owl_wing.png.
    writeFile(res / "Owl/owl.ExportJson",
              R"({"atlases": ["owl0.plist"], "armatures": [{"name": "owl", "bones": [
                 {"name": "body", "displays": ["owl_body.png", {"file": "owl_wing.png"}]}]}]})");
    writeFile(res / "Bat/bat.ExportJson",
              R"({"atlases": ["bat0.plist"], "art": {"bat_wing.png": {"motif": "batwing", "w": 40, "h": 30}},
                  "armatures": [{"name": "bat", "bones": [{"name": "wing", "displays": ["bat_wing.png"]}]}]})");
    writeFile(res / "Fx/spark.plist", R"({"maxParticles": 10, "life": 1, "texture": "spark_dot.png"})");
    writeFile(
        res / "Fx/glint.plist",
        R"({"maxParticles": 10, "life": 1, "texture": "glint.png", "art": {"motif": "spark", "w": 32, "h": 32}})");
    // Malformed on purpose: og_skelart must still exit with 0 when this file lies in the tree.
    writeFile(res / "broken.ExportJson", "{not json");
}

// Neither a file nor a sprite-frame name is made by both generators, so no
// picture depends on which one ran last or which sheet was loaded last.
TEST_F(ArtgenTest, NoPictureIsMadeByBothGenerators) {
    writeMixedDescriptions(tmp / "res");
    for (const std::string& res : {std::string(OG_SOURCE_DIR) + "/res", (tmp / "res").string()}) {
        SCOPED_TRACE(res);
        // The length of the path names the output folder, so a path of 30 characters gives skel30.
        // The two trees must differ in length to keep their sheets apart.
        const fs::path out = tmp / ("skel" + std::to_string(res.size()));
        int status = -1;
        runProgram(kSkelart, "--res " + res + " --out " + out.string(), &status);
        ASSERT_EQ(status, 0);
        auto theirs = lines(runProgram(kSkelart, "--res " + res + " --list"));
        ASSERT_FALSE(theirs.empty());
        theirs.merge(framesUnder(out));
        const auto ours = lines(run("--res " + res + " --list"));
        for (const auto& name : theirs) EXPECT_FALSE(ours.count(name)) << name;
    }
}

TEST_F(ArtgenTest, SheetsParseAndEveryFrameLiesOnItsPage) {
    int status = -1;
    run("--out " + tmp.string(), &status);
    ASSERT_EQ(status, 0);
    int sheets = 0;
    for (const auto& e : fs::recursive_directory_iterator(tmp)) {
        if (e.path().extension() != ".plist") continue;
        ++sheets;
        SCOPED_TRACE(e.path().string());
        auto atlas = eng::SpriteAtlas::parse(slurp(e.path()));
        ASSERT_TRUE(atlas.has_value());
        EXPECT_TRUE(atlas->rejected.empty());
        EXPECT_FALSE(atlas->frames.empty());
        // The texture name is relative to the folder of the sheet, which is how atlasJson() writes
        // it.
        const std::string page = slurp(e.path().parent_path() / atlas->texture);
        eng::Image image;
        ASSERT_TRUE(image.loadFromMemory(reinterpret_cast<const uint8_t*>(page.data()), page.size()));
        for (size_t i = 0; i < atlas->frames.size(); ++i) {
            const eng::Rect& r = atlas->frames[i].rect;
            EXPECT_LE(r.origin.x + r.size.width, image.width()) << atlas->frames[i].name;
            EXPECT_LE(r.origin.y + r.size.height, image.height()) << atlas->frames[i].name;
            for (size_t j = 0; j < i; ++j) {
                const eng::Rect& o = atlas->frames[j].rect;
                // Two rectangles are apart when one ends at or before the start of the other on
                // either axis. Touching is allowed: a frame at x 2 with width 10 ends at 12, and
                // its neighbour may start at 12.
                const bool apart =
                    r.origin.x + r.size.width <= o.origin.x || o.origin.x + o.size.width <= r.origin.x ||
                    r.origin.y + r.size.height <= o.origin.y || o.origin.y + o.size.height <= r.origin.y;
                EXPECT_TRUE(apart) << atlas->frames[i].name << " overlaps " << atlas->frames[j].name;
            }
        }
    }
    // Guards against a run that writes next to nothing and so passes the loop above.
    EXPECT_GE(sheets, 10);
}

// The pixel ring just outside every frame repeats the frame's border (exactly
// on PNG pages, within compression noise on JPEG ones), so a filtered edge
// never blends with an empty gap: the map's tiles join without a dark line.
TEST_F(ArtgenTest, EveryFrameBorderRepeatsIntoItsPadding) {
    int status = -1;
    run("--out " + tmp.string(), &status);
    ASSERT_EQ(status, 0);
    int jpegFrames = 0;
    for (const auto& e : fs::recursive_directory_iterator(tmp)) {
        if (e.path().extension() != ".plist") continue;
        SCOPED_TRACE(e.path().string());
        auto atlas = eng::SpriteAtlas::parse(slurp(e.path()));
        ASSERT_TRUE(atlas.has_value());
        const std::string page = slurp(e.path().parent_path() / atlas->texture);
        const bool jpeg = fs::path(atlas->texture).extension() == ".jpg";
        eng::Image image;
        ASSERT_TRUE(image.loadFromMemory(reinterpret_cast<const uint8_t*>(page.data()), page.size()));
        for (const auto& f : atlas->frames) {
            const int x0 = int(f.rect.origin.x), y0 = int(f.rect.origin.y);
            const int x1 = x0 + int(f.rect.size.width) - 1, y1 = y0 + int(f.rect.size.height) - 1;
            long diff = 0, count = 0;
            auto compare = [&](int ox, int oy, int ix, int iy) {
                const eng::Color4B a = image.pixel(ox, oy), b = image.pixel(ix, iy);
                diff += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
                ++count;
            };
            for (int y = y0; y <= y1; ++y) compare(x0 - 1, y, x0, y), compare(x1 + 1, y, x1, y);
            for (int x = x0; x <= x1; ++x) compare(x, y0 - 1, x, y0), compare(x, y1 + 1, x, y1);
            if (jpeg) ++jpegFrames;
            EXPECT_LE(double(diff) / count, jpeg ? 24.0 : 0.0) << f.name;
        }
    }
    EXPECT_GE(jpegFrames, 8);
}

// A level table whose path zig-zags across the bottom page, turning at the
// right edge on level 9, whose bay on the left is at x 120, table y 516.
void writeZigZagMap(const fs::path& res, const std::string& decorations) {
    std::string table = "map\nlevel,x,y,page,\n";
    for (int i = 0; i < 40; ++i) {
        const int phase = i % 16, x = 40 + 72 * (phase < 8 ? phase : 16 - phase) + (phase == 8 ? 4 : 0);
        table +=
            std::to_string(i + 1) + "," + std::to_string(x) + "," + std::to_string(1200 - 28 * i) + ",1,\n";
    }
    writeFile(res / "CSV/LevelMapData.csv", table);
    writeFile(res / "env.csv", "decorations\nname,file,movement,x,y,kind,page,\n" + decorations);
}

std::string mapPageWith(const fs::path& dir, const std::string& decorations) {
    writeZigZagMap(dir / "res", decorations);
    int status = -1;
    runProgram(kProgram, "--res " + (dir / "res").string() + " --out " + (dir / "out").string(), &status);
    EXPECT_EQ(status, 0);
    return slurp(dir / "out/Map/map1.jpg");
}

// The map's scenery leaves a bay to the animated decoration standing in it;
// particle rows, which fill the whole screen, take no bay.
TEST_F(ArtgenTest, MapSceneryLeavesTheBaysOfAnimatedDecorations) {
    const std::string bare = mapPageWith(tmp / "bare", "");
    ASSERT_FALSE(bare.empty());
    EXPECT_NE(mapPageWith(tmp / "owl", "Owl,owl.ExportJson,Idle,120,516,1,1,\n"), bare);
    EXPECT_EQ(mapPageWith(tmp / "mist", "mist,mist.plist,,120,516,2,1,\n"), bare);
    EXPECT_EQ(mapPageWith(tmp / "far", "Owl,owl.ExportJson,Idle,120,516,1,5,\n"), bare);
}

// The hue (degrees) of the middle colour of row y of a frame: the sky, as
// scenery and the trail take only a part of any row.
double skyHue(const eng::Image& page, const eng::Rect& frame, int y) {
    std::array<std::vector<int>, 3> channels;
    for (int x = 0; x < int(frame.size.width); ++x) {
        const eng::Color4B c = page.pixel(int(frame.origin.x) + x, int(frame.origin.y) + y);
        channels[0].push_back(c.r), channels[1].push_back(c.g), channels[2].push_back(c.b);
    }
    std::array<double, 3> mid{};
    for (int k = 0; k < 3; ++k) {
        std::nth_element(channels[k].begin(), channels[k].begin() + channels[k].size() / 2,
                         channels[k].end());
        mid[k] = channels[k][channels[k].size() / 2];
    }
    return std::fmod(
        std::atan2(std::sqrt(3.0) * (mid[1] - mid[2]), 2 * mid[0] - mid[1] - mid[2]) * 180 / M_PI + 360, 360);
}

// The path climbs through regions of their own colour: the skies of the
// eight background tiles fall in several hues, not one.
TEST_F(ArtgenTest, MapTilesShowSkiesOfSeveralHues) {
    int status = -1;
    run("--out " + tmp.string(), &status);
    ASSERT_EQ(status, 0);
    std::set<int> hues;
    for (const char* sheet : {"Map/map1.plist", "Map/map2.plist"}) {
        auto atlas = eng::SpriteAtlas::parse(slurp(tmp / sheet));
        ASSERT_TRUE(atlas.has_value()) << sheet;
        const std::string page = slurp((tmp / sheet).parent_path() / atlas->texture);
        eng::Image image;
        ASSERT_TRUE(image.loadFromMemory(reinterpret_cast<const uint8_t*>(page.data()), page.size()));
        for (const auto& f : atlas->frames)
            for (double at : {0.25, 0.75})
                hues.insert(int(skyHue(image, f.rect, int(f.rect.size.height * at)) / 30));
    }
    EXPECT_GE(hues.size(), 4u);
}

TEST_F(ArtgenTest, TwoRunsWriteTheSameBytes) {
    run("--out " + (tmp / "a").string());
    run("--out " + (tmp / "b").string());
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(tmp / "a")) {
        if (!e.is_regular_file()) continue;
        ++files;
        const fs::path twin = tmp / "b" / fs::relative(e.path(), tmp / "a");
        // A twin missing from the second tree reads as empty, so it fails against a file that has
        // content.
        EXPECT_EQ(slurp(e.path()), slurp(twin)) << twin;
    }
    EXPECT_GT(files, 100);
}

TEST_F(ArtgenTest, DrawsTheDescriptionsThatCarryNoHints) {
    writeMixedDescriptions(tmp / "res");
    const auto listed = lines(run("--res " + (tmp / "res").string() + " --list"));
    // A particle's texture is looked up in the folder of its description: "spark_dot.png" in
    // Fx/spark.plist is listed as Fx/spark_dot.png.
    for (const char* name :
         {"owl_body.png", "Owl/owl0.plist", "Owl/owl0.png", "Owl/owl_wing.png", "Fx/spark_dot.png"})
        EXPECT_TRUE(listed.count(name)) << name;
    for (const char* name : {"BallDie_0.png", "Fx/die.plist", "Fx/die.png", "Bat/bat0.plist", "Bat/bat0.png",
                             "bat_wing.png", "Fx/glint.png"})
        EXPECT_FALSE(listed.count(name)) << name;
}

TEST_F(ArtgenTest, RefusesUnknownOptions) {
    // Starts at 0 so that a failed popen(), which leaves it alone, fails the test too.
    int status = 0;
    run("--bogus 2>/dev/null", &status);
    EXPECT_NE(status, 0);
}

}  // namespace
