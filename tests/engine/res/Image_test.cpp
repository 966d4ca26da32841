/*
 * Exercises the pixel buffer of Image and the textures built from it: saving and loading PNG,
 * refusing bad input, bounds checks, and sharing through TextureCache. Pictures are written to the
 * fixture's scratch folder and read back by name through the search path. Load failures show up as
 * an empty image or a null texture, and file failures also as one missing-asset record per name.
 */
#include "engine/res/Image.h"

#include <SDL.h>

#include "ResTestDir.h"
#include "engine/res/Texture.h"
#include "engine/res/TextureCache.h"

namespace {

using eng::Color4B;
using eng::Image;

class ImageTest : public ogtest::ResTest {};

TEST_F(ImageTest, PngRoundTripKeepsPixelsRowOrderAndStraightAlpha) {
    Image img(3, 2, {0, 0, 0, 0});
    img.setPixel(0, 0, {255, 0, 0, 255});
    img.setPixel(2, 0, {10, 20, 30, 128});
    img.setPixel(0, 1, {0, 0, 255, 255});
    // Alpha 1 is the hardest case for straight alpha: if the colour were multiplied by it on the
    // way, 200 would shrink to about 1 and could not be recovered.
    img.setPixel(1, 1, {200, 100, 50, 1});
    ASSERT_TRUE(img.savePng(path("round.png")));

    Image back;
    ASSERT_TRUE(back.loadFromFile("round.png"));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.pixels(), img.pixels());
    // Literal values are checked as well, since comparing the two buffers alone would not notice a
    // setPixel that stored the wrong colour.
    EXPECT_EQ(back.pixel(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(back.pixel(1, 1), Color4B(200, 100, 50, 1));
}

TEST_F(ImageTest, BadBytesGiveAnEmptyImage) {
    writePng("ok.png", 4, 4);
    auto png = eng::FileUtils::getInstance().getDataFromFile("ok.png");
    ASSERT_FALSE(png.empty());
    // A well-formed BMP: SDL_image could read it, but the game ships no BMPs.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(SDL_SaveBMP(surface, path("pic.bmp").c_str()), 0);
    SDL_FreeSurface(surface);
    auto bmp = eng::FileUtils::getInstance().getDataFromFile("pic.bmp");
    // The first 40 bytes of the PNG still hold its complete header, so that case fails in the
    // pixel data and not at format detection.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + 40)},
        {"bmp", bmp},
    };
    for (const auto& c : cases) {
        // Starts out with pixels, so a failed load has to clear the old content and not merely
        // leave it alone.
        Image img(2, 2);
        EXPECT_FALSE(img.loadFromMemory(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_TRUE(img.empty()) << c.what;
        EXPECT_TRUE(img.pixels().empty()) << c.what;
    }
}

TEST_F(ImageTest, MissingOrBadFileIsLoggedOnce) {
    writeFile("junk.png", "not a picture");
    Image img;
    EXPECT_FALSE(img.loadFromFile("absent.png"));
    EXPECT_FALSE(img.loadFromFile("absent.png"));
    EXPECT_FALSE(img.loadFromFile("junk.png"));
    EXPECT_FALSE(img.loadFromFile("junk.png"));
    // Four failed loads of two names give two records; a file that exists but cannot be decoded
    // counts like an absent one.
    EXPECT_EQ(eng::log::missingAssetCount(), 2u);
}

TEST_F(ImageTest, SizesAndPixelAccessAreGuarded) {
    EXPECT_TRUE(Image(-3, 5).empty());
    EXPECT_TRUE(Image(4, 0).pixels().empty());
    Image img(2, 2, {1, 2, 3, 4});
    EXPECT_EQ(img.pixel(1, 1), Color4B(1, 2, 3, 4));
    // Without a check on x, column 2 of row 0 in a 2 x 2 row-major buffer would land on pixel (0,
    // 1) and return 1, 2, 3, 4 in place of clear black.
    EXPECT_EQ(img.pixel(2, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(img.pixel(0, -1), Color4B(0, 0, 0, 0));
    // Writes outside the picture are ignored. The comparison with a fresh image shows that no
    // neighbouring pixel was touched.
    img.setPixel(-1, 0, {9, 9, 9, 9});
    img.setPixel(0, 2, {9, 9, 9, 9});
    EXPECT_EQ(img.pixels(), Image(2, 2, {1, 2, 3, 4}).pixels());
    EXPECT_FALSE(Image().savePng(path("empty.png")));
}

TEST_F(ImageTest, TexturesGetDistinctIdsAndRefuseEmptyImages) {
    auto a = eng::Texture::create(Image(1, 1), "a");
    auto b = eng::Texture::create(Image(2, 3), "b");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->id(), b->id());
    EXPECT_EQ(b->contentSize(), eng::Size(2, 3));
    EXPECT_EQ(b->name(), "b");
    EXPECT_FALSE(eng::Texture::create(Image()));
}

TEST_F(ImageTest, TextureCacheSharesByFileAndFreesUnused) {
    writePng("a.png", 2, 2);
    writePng("b.png", 3, 1);
    auto& cache = eng::TextureCache::getInstance();
    auto a = cache.addImage("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.addImage("a.png"), a);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);
    EXPECT_EQ(a->pixelsWide(), 2);
    // The returned reference is not kept, so only the cache holds b.png afterwards and
    // removeUnused drops it, while the local `a` keeps a.png in use.
    ASSERT_TRUE(cache.addImage("b.png"));
    EXPECT_EQ(cache.size(), 2u);

    cache.removeUnused();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);
    EXPECT_FALSE(cache.getTextureForKey("b.png"));
    cache.removeAll();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(ImageTest, TextureCacheGivesNullForMissingFilesAndLogsOnce) {
    auto& cache = eng::TextureCache::getInstance();
    EXPECT_FALSE(cache.addImage("nope.png"));
    EXPECT_FALSE(cache.addImage("nope.png"));
    EXPECT_EQ(eng::log::missingAssetCount(), 1u);
    // A failed load leaves no entry behind, so the cache does not count names that have no
    // texture.
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
