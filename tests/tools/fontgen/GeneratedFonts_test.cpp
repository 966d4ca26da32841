// The generated bitmap fonts and atlas-label strips, read back the way the
// game reads them: every font the game names parses strictly, holds the
// characters its labels show, keeps its glyphs inside the line box, and its
// page decodes; the strips have the cell grid the layouts use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Shutdown.h"
#include "engine/res/BitmapFont.h"
#include "engine/res/BitmapFontData.h"
#include "engine/res/FileUtils.h"
#include "engine/res/Image.h"

namespace {

namespace fs = std::filesystem;

const std::string kNumbers = "0123456789+-x:/%.";
const std::string kText = "Score: 1,250! Level up? abcxyzABCXYZ";

// The path is relative to the build's resource folder, and each character of the string must have
// a glyph in that font.
struct FontCase {
    const char* path;
    std::string shows;
};

const std::vector<FontCase> kFonts = {
    {"win_label.fnt", kNumbers + kText},
    {"Golden_label.fnt", kNumbers + kText},
    {"CombEffect/lj_comb.fnt", kNumbers},
    {"CombEffect/lj_score.fnt", kNumbers},
    {"Layout/Res_Shared/Bule_ballNum.fnt", kNumbers},
    {"Layout/Res_Shared/shootRed.fnt", kNumbers},
    {"Map/showMapLevel.fnt", kNumbers},
    {"UI_Layout/UI/showMagicTime.fnt", kNumbers},
    {"newres/showOrbglimmers.fnt", kNumbers + kText},
};

const std::vector<std::string> kStrips = {
    "fonts/atlas_digits_gold.png",
    "fonts/atlas_digits_white.png",
    "fonts/atlas_digits_blue.png",
    "fonts/atlas_digits_red.png",
};
// Cell size in pixels: with eleven cells a strip must measure 11 * 32 = 352 by 44.
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 44;
constexpr int kCells = 11;  // "0123456789:" from '0'

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A font that does not parse fails the test here but does not stop it: the caller gets empty data,
// so it must check for pages or glyphs before using them.
eng::BitmapFontData parsed(const std::string& fnt) {
    std::string why;
    auto data = eng::BitmapFontData::parse(readFile(fs::path(OG_BUILD_RES_DIR) / fnt), &why);
    EXPECT_TRUE(data) << fnt << ": " << why;
    return data ? *data : eng::BitmapFontData{};
}

// Counts the pixels of a rectangle whose alpha is above 128, so the faint rim of a smoothed edge
// is not taken for ink.
int opaquePixels(const eng::Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += img.pixel(x, y).a > 128;
    return n;
}

class GeneratedFonts : public ::testing::TestWithParam<FontCase> {
protected:
    // The fonts are loaded by relative path, so the search path must point at the build's
    // resources before the first case runs.
    static void SetUpTestSuite() { eng::FileUtils::getInstance().setSearchPaths({OG_BUILD_RES_DIR}); }
    static void TearDownTestSuite() { eng::shutdown(); }
};

TEST_P(GeneratedFonts, LoadsWithEveryCharacterItsLabelsShow) {
    const FontCase& c = GetParam();
    auto font = eng::BitmapFont::create(c.path);
    ASSERT_FALSE(font->empty()) << c.path;
    for (char ch : c.shows) EXPECT_NE(font->glyph(uint8_t(ch)), nullptr) << c.path << " lacks '" << ch << "'";
    // The space is checked apart because kNumbers does not contain one.
    EXPECT_NE(font->glyph(' '), nullptr) << c.path;
}

TEST_P(GeneratedFonts, GlyphsHaveInkInsideTheLineBox) {
    const FontCase& c = GetParam();
    const eng::BitmapFontData data = parsed(c.path);
    ASSERT_EQ(data.pages.size(), 1u);
    eng::Image page;
    // The page name is taken relative to the font's own folder, so the page of
    // Map/showMapLevel.fnt is looked for in Map.
    ASSERT_TRUE(page.loadFromFile((fs::path(OG_BUILD_RES_DIR) / c.path).parent_path() / data.pages[0]));
    EXPECT_GT(data.base, 0);
    EXPECT_LT(data.base, data.lineHeight);
    for (char ch : c.shows) {
        const eng::BitmapGlyph* g = data.glyph(uint8_t(ch));
        // A missing glyph is already reported by the loading test, and a space has no ink to find.
        if (!g || ch == ' ') continue;
        SCOPED_TRACE(std::string(c.path) + " '" + ch + "'");
        EXPECT_GT(g->xAdvance, 0.f);
        EXPECT_GE(g->yOffset, 0.f);
        EXPECT_LE(g->yOffset + g->rect.size.height, float(data.lineHeight));
        EXPECT_GT(opaquePixels(page, int(g->rect.origin.x), int(g->rect.origin.y), int(g->rect.size.width),
                               int(g->rect.size.height)),
                  0);
    }
}

// Test names may hold only letters, digits and underscores, so other characters are replaced. The
// folder is dropped, as CombEffect/lj_comb.fnt becomes lj_comb, so the file names in the list must
// differ even between folders.
INSTANTIATE_TEST_SUITE_P(AllNamedFonts, GeneratedFonts, ::testing::ValuesIn(kFonts), [](const auto& info) {
    std::string name = fs::path(info.param.path).stem().string();
    for (char& ch : name)
        if (!std::isalnum(uint8_t(ch))) ch = '_';
    return name;
});

// The shot counter swaps between these two in place, so they must set digits identically.
TEST(ShotCounterFonts, BlueAndRedShareTheirMetrics) {
    const eng::BitmapFontData blue = parsed("Layout/Res_Shared/Bule_ballNum.fnt");
    const eng::BitmapFontData red = parsed("Layout/Res_Shared/shootRed.fnt");
    EXPECT_EQ(blue.lineHeight, red.lineHeight);
    EXPECT_EQ(blue.base, red.base);
    for (char ch : kNumbers) {
        // This has to be an ASSERT, since the next line dereferences both glyphs.
        ASSERT_TRUE(blue.glyph(uint8_t(ch)) && red.glyph(uint8_t(ch))) << ch;
        EXPECT_EQ(blue.glyph(uint8_t(ch))->xAdvance, red.glyph(uint8_t(ch))->xAdvance) << ch;
    }
}

class AtlasStrips : public ::testing::TestWithParam<std::string> {};

TEST_P(AtlasStrips, HoldElevenInkedCellsThatDoNotBleed) {
    eng::Image strip;
    ASSERT_TRUE(strip.loadFromFile(fs::path(OG_BUILD_RES_DIR) / GetParam()));
    ASSERT_EQ(strip.width(), kCells * kCellWidth);
    ASSERT_EQ(strip.height(), kCellHeight);
    for (int cell = 0; cell < kCells; ++cell) {
        const int x0 = cell * kCellWidth;
        // More than 20 of the cell's 32 * 44 = 1408 pixels must be opaque, so a few stray dots do
        // not pass for a character.
        EXPECT_GT(opaquePixels(strip, x0, 0, kCellWidth, kCellHeight), 20) << "cell " << cell;
        // A cell's outer columns stay clear, so a scaled label never shows a neighbour's edge.
        EXPECT_EQ(opaquePixels(strip, x0, 0, 1, kCellHeight), 0) << "cell " << cell;
        EXPECT_EQ(opaquePixels(strip, x0 + kCellWidth - 1, 0, 1, kCellHeight), 0) << "cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(AllColours, AtlasStrips, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

// Two runs of the generator write the same bytes, for every file it lists.
TEST(FontGenerator, WritesTheSameFilesTwice) {
    const fs::path program = fs::path(OG_BUILD_DIR) / "tools/fontgen/og_fontgen";
    ASSERT_TRUE(fs::exists(program));
    // The process number keeps test programs running side by side out of each other's output.
    const fs::path root = fs::temp_directory_path() / ("og_fontgen_test_" + std::to_string(::getpid()));
    // One run both writes its files into folder a and prints their names, one to a line, so the
    // list belongs to the very files compared below.
    const std::string run = program.string() + " --out " + (root / "a").string() + " --list";
    FILE* list = popen(run.c_str(), "r");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, list)) names.emplace_back(line, std::strcspn(line, "\n"));
    // Closing the pipe waits for the generator to end, so folder a is complete before it is read.
    ASSERT_EQ(pclose(list), 0);
    ASSERT_EQ(std::system((program.string() + " --out " + (root / "b").string()).c_str()), 0);

    // Two files for each font and one for each strip: 2 * 9 + 4 = 22.
    EXPECT_EQ(names.size(), 2 * kFonts.size() + kStrips.size());
    for (const std::string& n : names) {
        const std::string a = readFile(root / "a" / n);
        // A file that cannot be opened reads as an empty string, so without this check a file
        // absent from both folders would count as equal.
        EXPECT_FALSE(a.empty()) << n;
        EXPECT_EQ(a, readFile(root / "b" / n)) << n;
    }
    fs::remove_all(root);
}

}  // namespace
