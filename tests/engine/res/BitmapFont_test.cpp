/*
 * Checks the text font format at three levels: parsing into plain data, loading a font with its
 * page pictures, and sharing loaded fonts through a cache. The parser answers bad text with an
 * empty result and a reason. The font class turns a failure into an empty font object, never a
 * null one, and the cache doesn't keep such fonts. The sample text below serves the parser tests
 * directly and the others as a file.
 */
#include "engine/res/BitmapFont.h"

#include "ResTestDir.h"
#include "engine/res/BitmapFontCache.h"
#include "engine/res/BitmapFontData.h"

namespace {

using eng::BitmapFont;
using eng::BitmapFontData;
using eng::Rect;

// Valid but untidy on purpose: a byte order mark, mixed line endings, runs of spaces, a blank
// line, a negative size, glyphs that leave out optional keys and a tag the parser doesn't know.
// The parser has to accept them all.
const char* kFont =
    "\xEF\xBB\xBFinfo face=\"Orb Sans\" size=-32 bold=0 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=36 base=29 scaleW=64 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=3\n"
    "char id=48   x=0  y=0 width=10 height=20 xoffset=1 yoffset=-2 xadvance=12 page=0 chnl=15\n"
    "char id=49 x=10 y=0 width=8 height=20 xoffset=0 yoffset=4 xadvance=9\n"
    "char id=32 x=0 y=0 width=0 height=0 xadvance=7\n"
    "\n"
    "kernings count=1\n"
    "kerning first=48 second=49 amount=-2\n"
    "futureTag whatever=1\n";

TEST(BitmapFontParse, ReadsMetricsGlyphsAndKerning) {
    auto font = BitmapFontData::parse(kFont);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face, "Orb Sans");
    // The text says -32; the sign is dropped.
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(font->lineHeight, 36);
    EXPECT_EQ(font->base, 29);
    ASSERT_EQ(font->pages.size(), 1u);
    EXPECT_EQ(font->pages[0], "digits.png");
    EXPECT_EQ(font->glyphs.size(), 3u);
    const auto* zero = font->glyph('0');
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->rect, Rect(0, 0, 10, 20));
    EXPECT_EQ(zero->xOffset, 1.f);
    EXPECT_EQ(zero->yOffset, -2.f);
    EXPECT_EQ(zero->xAdvance, 12.f);
    // The space has a width and height of 0 and no offsets, yet it still moves the pen by 7.
    EXPECT_EQ(font->glyph(' ')->xAdvance, 7.f);
    EXPECT_FALSE(font->glyph('A'));
    EXPECT_EQ(font->kerning('0', '1'), -2);
    // Kerning depends on the order of the pair; a pair that isn't listed gives 0.
    EXPECT_EQ(font->kerning('1', '0'), 0);
}

TEST(BitmapFontParse, RefusesMalformedFonts) {
    // A minimal valid start, so in the cases built on it the added line is the sole cause of the
    // refusal.
    const std::string common = "common lineHeight=10 base=8\npage id=0 file=\"a.png\"\n";
    const std::string cases[] = {
        "",
        "page id=0 file=\"a.png\"\n",                                        // no common
        "common lineHeight=10 base=8\n",                                     // no page
        "common lineHeight=0 base=8\npage id=0 file=\"a.png\"\n",            // zero line height
        "common base=8\npage id=0 file=\"a.png\"\n",                         // no line height
        "common lineHeight=10 base=8\npage id=0\n",                          // page without file
        "common lineHeight=10 base=8\npage id=1 file=\"b.png\"\n",           // page 0 missing
        "common lineHeight=10 base=8\npage id=99999 file=\"b.png\"\n",       // absurd page id
        "common lineHeight=10 base=8\npage id=0 file=\"a.png\n",             // open quote
        common + "char id=65 x=0 y=0 width=-4 height=5\n",                   // negative size
        common + "char id=1114112 x=0 y=0 width=1 height=1\n",               // beyond Unicode
        common + "char id=99999999999999999999 x=0 y=0 width=1 height=1\n",  // overflow
        common + "char id=65 x=abc y=0 width=1 height=1\n",                  // not a number
        common + "char id=65 x=1.5 y=0 width=1 height=1\n",                  // fraction
        common + "char id=65 x=0 width=1 height=1\n",                        // y missing
        common + "char id=65 x=0 y=0 width=1 height=1 page=1\n",             // page not declared
        common + "char id=65 x=0 y=0 width=1 height stray\n",                // key without value
        common + "kerning first=65 amount=1\n",                              // second missing
    };
    for (const auto& text : cases) {
        // Created anew for each case, so a reason left from the previous one can't satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(BitmapFontData::parse(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

class BitmapFontTest : public ogtest::ResTest {
protected:
    void SetUp() override {
        // The base setup comes first because the files below are written through its helpers.
        ResTest::SetUp();
        // The picture has the 64 x 32 size that the sample font declares, and its glyphs fit
        // inside.
        writePng("fonts/digits.png", 64, 32);
        writeFile("fonts/digits.fnt", kFont);
    }
};

TEST_F(BitmapFontTest, LoadsPagesBesideTheFntFile) {
    // The font names its page as digits.png without a folder, so the picture must be looked for
    // next to the font file.
    auto font = BitmapFont::create("fonts/digits.fnt");
    ASSERT_FALSE(font->empty());
    EXPECT_EQ(font->pageCount(), 1u);
    ASSERT_TRUE(font->pageTexture(0));
    EXPECT_EQ(font->pageTexture(0)->pixelsWide(), 64);
    // An index past the last page or below zero gives null, so it can be used without a range
    // check first.
    EXPECT_FALSE(font->pageTexture(1));
    EXPECT_FALSE(font->pageTexture(-1));
    EXPECT_EQ(font->lineHeight(), 36);
    EXPECT_EQ(font->glyph('1')->rect, Rect(10, 0, 8, 20));
    EXPECT_EQ(eng::log::missingAssetCount(), 0u);
}

TEST_F(BitmapFontTest, BadFontsComeBackEmptyWithOneLogLine) {
    writeFile("fonts/nopage.fnt", "common lineHeight=10 base=8\npage id=0 file=\"gone.png\"\n");
    writeFile("fonts/outside.fnt",
              "common lineHeight=10 base=8\npage id=0 file=\"digits.png\"\n"
              "char id=65 x=60 y=0 width=8 height=8\n");
    writeFile("fonts/garbage.fnt", "\x01\x02=\"\n");
    // A missing page is named too, under its own file name.
    struct Case {
        const char* name;
        size_t logged;
    } cases[] = {
        {"fonts/absent.fnt", 1}, {"fonts/nopage.fnt", 2}, {"fonts/outside.fnt", 1}, {"fonts/garbage.fnt", 1}};
    for (const auto& [name, logged] : cases) {
        // Forgets the names logged so far, so the count for each font starts at 0.
        eng::log::resetMissingAssets();
        auto font = BitmapFont::create(name);
        ASSERT_TRUE(font) << name;
        EXPECT_TRUE(font->empty()) << name;
        EXPECT_FALSE(font->glyph('A')) << name;
        EXPECT_EQ(font->lineHeight(), 0) << name;
        EXPECT_EQ(eng::log::missingAssetCount(), logged) << name;
        // Loading the same bad font again must add no log line, which keeps a repeated request
        // from flooding the log.
        BitmapFont::create(name);
        EXPECT_EQ(eng::log::missingAssetCount(), logged) << name;
    }
}

TEST_F(BitmapFontTest, CacheSharesGoodFontsOnly) {
    auto& cache = eng::BitmapFontCache::getInstance();
    auto font = cache.getFont("fonts/digits.fnt");
    // Compares pointers: the second request returns the same font object and doesn't load it
    // again.
    EXPECT_EQ(cache.getFont("fonts/digits.fnt"), font);
    EXPECT_TRUE(cache.isLoaded("fonts/digits.fnt"));

    // A failed font is handed out but not stored. Once the file exists, the next request tries
    // again and succeeds, where a stored failure would hide it.
    EXPECT_TRUE(cache.getFont("fonts/later.fnt")->empty());
    EXPECT_FALSE(cache.isLoaded("fonts/later.fnt"));
    writeFile("fonts/later.fnt", kFont);
    EXPECT_FALSE(cache.getFont("fonts/later.fnt")->empty());
}

}  // namespace
