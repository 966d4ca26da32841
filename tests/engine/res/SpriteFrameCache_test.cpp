/*
 * Checks sprite atlases in three stages: parsing the JSON text, loading an atlas and its texture
 * into the shared frame cache, and building single frames on a texture. The parser tests work on
 * strings alone, while the cache tests write a small atlas and image to the scratch folder and
 * look frames up by name afterwards. Bad input is expected to fail at the smallest scope: one bad
 * frame is dropped and its neighbours stay, but an unreadable atlas or absent texture loads
 * nothing. The missing-asset count shows that repeated failures are recorded once.
 */
#include "engine/res/SpriteFrameCache.h"

#include "ResTestDir.h"
#include "engine/res/SpriteAtlas.h"

namespace {

using eng::Rect;
using eng::Size;
using eng::SpriteAtlas;
using eng::SpriteFrameCache;
using eng::Vec2;

// Laid out for a 64x32 texture. The rotated star covers 10x20 pixels there, from (16,0) to
// (26,20), and edge.png ends exactly on the far corner: 40+24=64 and 16+16=32.
const char* kSheet = R"({"texture":"sheet.png","frames":{
  "ball.png":{"x":0,"y":0,"w":16,"h":16},
  "star.png":{"x":16,"y":0,"w":20,"h":10,"rotated":true,"offsetX":1.5,"offsetY":-2,"sourceW":24,"sourceH":14},
  "edge.png":{"x":40,"y":16,"w":24,"h":16}}})";

TEST(SpriteAtlasParse, ReadsEveryField) {
    auto atlas = SpriteAtlas::parse(kSheet);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture, "sheet.png");
    ASSERT_EQ(atlas->frames.size(), 3u);
    EXPECT_TRUE(atlas->rejected.empty());
    const auto& ball = atlas->frames[0];
    EXPECT_EQ(ball.name, "ball.png");
    EXPECT_FALSE(ball.rotated);
    EXPECT_EQ(ball.offset, Vec2(0, 0));
    // ball.png gives no sourceW or sourceH, so its source size falls back to the frame's own
    // 16x16.
    EXPECT_EQ(ball.sourceSize, Size(16, 16));
    const auto& star = atlas->frames[1];
    EXPECT_EQ(star.rect, Rect(16, 0, 20, 10));
    EXPECT_TRUE(star.rotated);
    EXPECT_EQ(star.offset, Vec2(1.5f, -2.f));
    EXPECT_EQ(star.sourceSize, Size(24, 14));
}

TEST(SpriteAtlasParse, RefusesDocumentsWithoutTextureOrFrames) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit; it has
    // to come back as an ordinary refusal.
    std::string deep(200000, '[');
    const std::string cases[] = {
        "",
        "garbage",
        "[]",
        R"({"frames":{}})",
        R"({"texture":7,"frames":{}})",
        R"({"texture":"","frames":{}})",
        R"({"texture":"a.png","frames":[]})",
        R"({"texture":"a.png"})",
        R"({"texture":"a.png","frames":{}} trailing)",
        deep,
    };
    for (const auto& text : cases) {
        std::string why;
        EXPECT_FALSE(SpriteAtlas::parse(text, &why)) << text.substr(0, 40);
        EXPECT_FALSE(why.empty());
    }
}

// Eleven entries go in, one survives and ten land in rejected. An optional field may be left out,
// but one that is present with a wrong type or value, such as a null offsetX or a sourceW of 0,
// costs the whole frame.
TEST(SpriteAtlasParse, SkipsFramesWithWrongFieldsAndKeepsTheRest) {
    auto atlas = SpriteAtlas::parse(R"({"texture":"a.png","frames":{
      "good":{"x":0,"y":0,"w":1,"h":1},
      "stringX":{"x":"0","y":0,"w":1,"h":1},
      "noH":{"x":0,"y":0,"w":1},
      "zeroW":{"x":0,"y":0,"w":0,"h":1},
      "negY":{"x":0,"y":-1,"w":1,"h":1},
      "fraction":{"x":0.5,"y":0,"w":1,"h":1},
      "huge":{"x":1e12,"y":0,"w":1,"h":1},
      "rotatedText":{"x":0,"y":0,"w":1,"h":1,"rotated":"yes"},
      "offsetNull":{"x":0,"y":0,"w":1,"h":1,"offsetX":null},
      "badSource":{"x":0,"y":0,"w":1,"h":1,"sourceW":0},
      "notObject":[1,2]}})");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->frames.size(), 1u);
    EXPECT_EQ(atlas->frames[0].name, "good");
    EXPECT_EQ(atlas->rejected.size(), 10u);
}

class SpriteFrameCacheTest : public ogtest::ResTest {
protected:
    // The base SetUp must run first because it makes the scratch folder the search path. The atlas
    // names its texture as plain "sheet.png", which is found only by looking in the atlas's own
    // folder, sheets/.
    void SetUp() override {
        ResTest::SetUp();
        writePng("sheets/sheet.png", 64, 32);
        writeFile("sheets/sheet.plist", kSheet);
    }
    SpriteFrameCache& cache() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheTextureBesideTheAtlas) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist"));
    EXPECT_TRUE(cache().isLoaded("sheets/sheet.plist"));
    auto star = cache().getSpriteFrameByName("star.png");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->texture()->pixelsWide(), 64);
    EXPECT_EQ(star->rect(), Rect(16, 0, 20, 10));
    // rect() keeps the upright 20x10 size, while the region read from the texture has width and
    // height swapped because the frame is stored turned.
    EXPECT_EQ(star->textureRegion(), Rect(16, 0, 10, 20));
    EXPECT_EQ(star->originalSize(), Size(24, 14));
    EXPECT_EQ(star->offset(), Vec2(1.5f, -2.f));
    // Both frames must share one texture object; loading the image again for each frame would fail
    // here.
    EXPECT_EQ(cache().getSpriteFrameByName("ball.png")->texture(), star->texture());
    EXPECT_EQ(eng::log::missingAssetCount(), 0u);
}

// On the 64x32 texture "in" just fits, with 48+16=64 and 16+16=32. "wide" ends at 50+16=66, and
// "turned" needs 40 rows whichever way it lies. Each skipped frame adds one to the missing-asset
// count.
TEST_F(SpriteFrameCacheTest, SkipsFramesOutsideTheTexture) {
    writeFile("sheets/over.plist", R"({"texture":"sheet.png","frames":{
      "in":{"x":48,"y":16,"w":16,"h":16},
      "wide":{"x":50,"y":0,"w":16,"h":4},
      "turned":{"x":0,"y":0,"w":40,"h":40,"rotated":true}}})");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/over.plist"));
    EXPECT_TRUE(cache().hasSpriteFrame("in"));
    EXPECT_FALSE(cache().hasSpriteFrame("wide"));
    EXPECT_FALSE(cache().hasSpriteFrame("turned"));
    EXPECT_EQ(eng::log::missingAssetCount(), 2u);
}

TEST_F(SpriteFrameCacheTest, BadAtlasOrMissingTextureLoadsNothing) {
    writeFile("broken.plist", "{\"texture\":");
    writeFile("empty.plist", "");
    writeFile("lost.plist", R"({"texture":"lost.png","frames":{"x":{"x":0,"y":0,"w":1,"h":1}}})");
    const char* names[] = {"absent.plist", "broken.plist", "empty.plist", "lost.plist"};
    for (const char* name : names) {
        EXPECT_FALSE(cache().addSpriteFramesWithFile(name)) << name;
        // The second attempt must fail like the first without adding to the record: eight calls
        // leave a count of four.
        EXPECT_FALSE(cache().addSpriteFramesWithFile(name)) << name;
        EXPECT_FALSE(cache().isLoaded(name)) << name;
    }
    EXPECT_FALSE(cache().hasSpriteFrame("x"));
    EXPECT_EQ(eng::log::missingAssetCount(), 4u);
}

TEST_F(SpriteFrameCacheTest, ExplicitTexturePathOverridesTheFile) {
    writePng("other/pic.png", 64, 64);
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist", "other/pic.png"));
    // The two images differ in height, 64 against 32, so this tells which one was used.
    EXPECT_EQ(cache().getSpriteFrameByName("ball.png")->texture()->pixelsHigh(), 64);
}

TEST_F(SpriteFrameCacheTest, UnknownFrameIsNullAndLoggedOnce) {
    EXPECT_FALSE(cache().getSpriteFrameByName("ghost.png"));
    EXPECT_FALSE(cache().getSpriteFrameByName("ghost.png"));
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetKeepsFramesReplacedSince) {
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist"));
    auto texture = cache().getSpriteFrameByName("ball.png")->texture();
    auto replacement = eng::SpriteFrame::create(texture, Rect(0, 0, 2, 2));
    // Takes over a name that the loaded sheet also defines. Removing the sheet must then compare
    // frames and not just names, or it would delete the replacement.
    cache().addSpriteFrame(replacement, "edge.png");

    cache().removeSpriteFramesFromFile("sheets/sheet.plist");
    EXPECT_FALSE(cache().isLoaded("sheets/sheet.plist"));
    EXPECT_FALSE(cache().hasSpriteFrame("ball.png"));
    EXPECT_EQ(cache().getSpriteFrameByName("edge.png"), replacement);
    // Loading again works only if removal also cleared the loaded mark and did not leave the sheet
    // counted as present.
    ASSERT_TRUE(cache().addSpriteFramesWithFile("sheets/sheet.plist"));
    EXPECT_TRUE(cache().hasSpriteFrame("ball.png"));
}

// The texture is 8x4. A 4x8 region is too tall, and 8x4 with the rotated flag covers 4x8 and fails
// the same way, while a 4x4 square fits either way. NAN needs its own case because each ordering
// comparison with it is false, so a plain "greater than the limit" test would let it in.
TEST(SpriteFrameCreate, RefusesNullTextureAndRegionsOutsideIt) {
    auto texture = eng::Texture::create(eng::Image(8, 4));
    EXPECT_FALSE(eng::SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)));
    EXPECT_FALSE(eng::SpriteFrame::create(texture, Rect(-1, 0, 2, 2)));
    EXPECT_FALSE(eng::SpriteFrame::create(texture, Rect(0, 0, 4, 8)));
    EXPECT_FALSE(eng::SpriteFrame::create(texture, Rect(0, 0, 8, 4), true));
    EXPECT_FALSE(eng::SpriteFrame::create(texture, Rect(0, 0, NAN, 1)));
    auto whole = eng::SpriteFrame::create(texture);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rect(), Rect(0, 0, 8, 4));
    EXPECT_EQ(whole->originalSize(), Size(8, 4));
    EXPECT_TRUE(eng::SpriteFrame::create(texture, Rect(0, 0, 4, 4), true));
}

}  // namespace
