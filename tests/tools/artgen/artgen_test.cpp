// The picture generator: it names every picture the game loads, writes
// sheets the engine's atlas reader accepts, follows the committed tables and
// makes the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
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

const std::string kProgram = std::string(OG_BUILD_DIR) + "/tools/artgen/og_artgen";

std::string run(const std::string& args, int* status = nullptr) {
    std::string out;
    FILE* p = popen((kProgram + " " + args).c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

std::set<std::string> lines(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.insert(l);
    return out;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class ArtgenTest : public ::testing::Test {
protected:
    fs::path tmp = fs::temp_directory_path() / ("og_artgen_test_" + std::to_string(::getpid()));
    void TearDown() override { fs::remove_all(tmp); }
};

TEST_F(ArtgenTest, ListsEveryPictureTheGameNames) {
    const auto listed = lines(run("--list"));
    const auto wanted = lines(slurp(std::string(OG_SOURCE_DIR) + "/tests/tools/artgen/picture_names.txt"));
    ASSERT_FALSE(wanted.empty());
    for (const auto& name : wanted) EXPECT_TRUE(listed.count(name)) << name;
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
        const std::string page = slurp(e.path().parent_path() / atlas->texture);
        eng::Image image;
        ASSERT_TRUE(image.loadFromMemory(reinterpret_cast<const uint8_t*>(page.data()), page.size()));
        for (size_t i = 0; i < atlas->frames.size(); ++i) {
            const eng::Rect& r = atlas->frames[i].rect;
            EXPECT_LE(r.origin.x + r.size.width, image.width()) << atlas->frames[i].name;
            EXPECT_LE(r.origin.y + r.size.height, image.height()) << atlas->frames[i].name;
            for (size_t j = 0; j < i; ++j) {
                const eng::Rect& o = atlas->frames[j].rect;
                const bool apart =
                    r.origin.x + r.size.width <= o.origin.x || o.origin.x + o.size.width <= r.origin.x ||
                    r.origin.y + r.size.height <= o.origin.y || o.origin.y + o.size.height <= r.origin.y;
                EXPECT_TRUE(apart) << atlas->frames[i].name << " overlaps " << atlas->frames[j].name;
            }
        }
    }
    EXPECT_GE(sheets, 10);
}

TEST_F(ArtgenTest, TwoRunsWriteTheSameBytes) {
    run("--out " + (tmp / "a").string());
    run("--out " + (tmp / "b").string());
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(tmp / "a")) {
        if (!e.is_regular_file()) continue;
        ++files;
        const fs::path twin = tmp / "b" / fs::relative(e.path(), tmp / "a");
        EXPECT_EQ(slurp(e.path()), slurp(twin)) << twin;
    }
    EXPECT_GT(files, 100);
}

TEST_F(ArtgenTest, FollowsTheCommittedDescriptions) {
    const fs::path res = tmp / "res";
    writeFile(res / "animation.csv",
              "title\nprefix,atlas,name,delay,count\nBallDie_,Fx/die.plist,BallDie,0.05,3\n");
    writeFile(res / "gameEffect.csv",
              "title\nfile,atlas,picture\nOwl/owl.ExportJson,Owl/owl0.plist,Owl/owl0.png\n");
    writeFile(res / "Owl/owl.ExportJson",
              R"({"atlases": ["owl0.plist"], "armatures": [{"name": "owl", "bones": [
                 {"name": "body", "displays": ["owl_body.png", {"file": "owl_wing.png"}]}]}]})");
    writeFile(res / "Fx/spark.plist", R"({"maxParticles": 10, "life": 1, "texture": "spark_dot.png"})");
    writeFile(res / "broken.ExportJson", "{not json");
    const auto listed = lines(run("--res " + res.string() + " --list"));
    for (const char* name : {"BallDie_0.png", "BallDie_2.png", "Fx/die.plist", "Fx/die.png", "owl_body.png",
                             "Owl/owl0.plist", "Owl/owl0.png", "Owl/owl_wing.png", "Fx/spark_dot.png"})
        EXPECT_TRUE(listed.count(name)) << name;
    EXPECT_FALSE(listed.count("BallDie_3.png"));
}

TEST_F(ArtgenTest, RefusesUnknownOptions) {
    int status = 0;
    run("--bogus 2>/dev/null", &status);
    EXPECT_NE(status, 0);
}

}  // namespace
