// Pictures sized from their header and decoded on first draw must look
// exactly like pictures decoded at load.
#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "ResTestDir.h"
#include "engine/core/Log.h"
#include "engine/res/PictureSize.h"
#include "engine/res/Texture.h"
#include "engine/res/TextureCache.h"

namespace {

using eng::Color4B;
using eng::Image;

// Takes ints and narrows each one, because a braced vector of uint8_t would refuse the
// non-constant size bytes that jpgHeader puts in its list.
std::vector<uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(uint8_t(v));
    return out;
}

// SOI, an APP0 segment, then a baseline frame header of `w` x `h`.
std::vector<uint8_t> jpgHeader(int w, int h, int frameMarker = 0xC0) {
    // Height comes before width, each with its high byte first: 640 x 480 becomes 01 E0 for the
    // height, then 02 80 for the width. The APP0 length of 6 counts its own two bytes plus the
    // four letters. That puts the frame marker's second byte at index 11, which the tests below
    // patch.
    return bytesOf({0xFF, 0xD8,        0xFF, 0xE0, 0x00, 0x06,   'J',      'F',    'I',      'F',
                    0xFF, frameMarker, 0x00, 0x11, 0x08, h >> 8, h & 0xFF, w >> 8, w & 0xFF, 0x03});
}

class DeferredTextureTest : public ogtest::ResTest {
protected:
    std::vector<uint8_t> fileBytes(const std::string& name) {
        return eng::FileUtils::getInstance().getDataFromFile(name);
    }
};

TEST_F(DeferredTextureTest, HeaderSizeOfPngAndJpg) {
    writePng("wide.png", 300, 7);
    writePng("dot.png", 1, 1);
    const std::vector<uint8_t> png = fileBytes("wide.png");
    // Copying from jpg.begin() + 3 drops the SOI and the first 0xFF, which this literal already
    // supplies. The result reads FF D8 FF FF E0 and then goes on as the plain header does.
    std::vector<uint8_t> fill = {0xFF, 0xD8, 0xFF, 0xFF};  // a fill byte before the first marker
    const std::vector<uint8_t> jpg = jpgHeader(640, 480);
    fill.insert(fill.end(), jpg.begin() + 3, jpg.end());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int w, h;
    } cases[] = {
        {"png", png, 300, 7},
        {"one-pixel png", fileBytes("dot.png"), 1, 1},
        {"baseline jpg", jpg, 640, 480},
        {"progressive jpg", jpgHeader(1280, 720, 0xC2), 1280, 720},
        {"jpg with fill bytes", fill, 640, 480},
    };
    for (const Case& c : cases) {
        auto size = eng::pictureSizeOf(c.bytes.data(), c.bytes.size());
        // Must be an ASSERT, since the next lines dereference size.
        ASSERT_TRUE(size) << c.what;
        EXPECT_EQ(size->width, c.w) << c.what;
        EXPECT_EQ(size->height, c.h) << c.what;
    }
}

TEST_F(DeferredTextureTest, UnreadableHeadersGiveNoSize) {
    // The lambda is called on the spot, so png can be const although a file has to be written
    // before it is read.
    const std::vector<uint8_t> png = [this] {
        writePng("p.png", 4, 4);
        return fileBytes("p.png");
    }();
    std::vector<uint8_t> notIhdr = png;
    // A PNG starts with an 8-byte signature and a 4-byte chunk length, so index 12 is the first
    // letter of the first chunk's type.
    notIhdr[12] = 'X';
    std::vector<uint8_t> scanFirst = jpgHeader(8, 8);
    scanFirst[11] = 0xDA;  // scan data before any frame header
    // The PNG cut at 20 bytes still holds the width, at 16 to 19, but has lost the height that
    // follows. Marker 0xC4 lies in the same numeric range as the frame markers yet defines Huffman
    // tables, so a plain range check would wrongly take a size from it.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", bytesOf({'h', 'e', 'l', 'l', 'o'})},
        {"png cut in its header", std::vector<uint8_t>(png.begin(), png.begin() + 20)},
        {"png without IHDR first", notIhdr},
        {"zero-width jpg", jpgHeader(0, 8)},
        {"jpg cut in its frame header", std::vector<uint8_t>(scanFirst.begin(), scanFirst.begin() + 16)},
        {"jpg scan before frame", scanFirst},
        {"define-table marker is no frame", jpgHeader(8, 8, 0xC4)},
    };
    // For the empty case data() may be null, so the zero length alone has to lead to a refusal.
    for (const Case& c : cases) EXPECT_FALSE(eng::pictureSizeOf(c.bytes.data(), c.bytes.size())) << c.what;
}

TEST_F(DeferredTextureTest, DeferredPicturesDecodeToTheSamePixels) {
    // The two marked pixels are the first and the last of the picture, so swapped rows or columns
    // would show. Alpha 128 and the clear background would reveal a difference in how transparency
    // is handled.
    Image png(5, 3, {0, 0, 0, 0});
    png.setPixel(0, 0, {255, 0, 0, 255});
    png.setPixel(4, 2, {10, 20, 30, 128});
    ASSERT_TRUE(png.savePng(path("a.png")));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 80, 40, 255));
    // JPEG is lossy, so the decoded pixels need not equal the fill colour. The test therefore
    // compares against an eager decode of the same file.
    ASSERT_EQ(IMG_SaveJPG(surface, path("b.jpg").c_str(), 90), 0);
    SDL_FreeSurface(surface);

    for (const char* name : {"a.png", "b.jpg"}) {
        Image eager;
        ASSERT_TRUE(eager.loadFromFile(name)) << name;
        eng::TextureCache& cache = eng::TextureCache::getInstance();
        // The switch sits on the shared cache instance. The fixture's TearDown destroys that
        // instance, so the setting does not reach other tests.
        cache.setDeferredDecoding(true);
        eng::RefPtr<eng::Texture> texture = cache.addImage(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(cache.addImage(name), texture) << name;
        EXPECT_EQ(texture->pixelsWide(), eager.width()) << name;
        EXPECT_EQ(texture->pixelsHigh(), eager.height()) << name;
        // Pixels are first asked for here, after the size checks, so those checks are answered
        // before the body is needed.
        EXPECT_EQ(texture->image().pixels(), eager.pixels()) << name;
        cache.removeAll();
    }
}

TEST_F(DeferredTextureTest, ReleasedPixelsDecodeAgainAndAPictureWithoutAFileKeepsThem) {
    writePng("p.png", 9, 9);
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    cache.setDeferredDecoding(true);
    eng::RefPtr<eng::Texture> fromFile = cache.addImage("p.png");
    ASSERT_TRUE(fromFile);
    const std::vector<uint8_t> first = fromFile->image().pixels();
    fromFile->releaseDecodedPixels();
    EXPECT_EQ(fromFile->image().pixels(), first);

    eng::RefPtr<eng::Texture> made = eng::Texture::create(Image(3, 2, {1, 2, 3, 4}));
    made->releaseDecodedPixels();
    EXPECT_EQ(made->image().width(), 3);
    EXPECT_EQ(made->image().pixel(2, 1), (eng::Color4B{1, 2, 3, 4}));
}

TEST_F(DeferredTextureTest, BadBodyBehindAGoodHeaderDrawsNothingAndIsLoggedOnce) {
    writePng("p.png", 9, 9);
    std::vector<uint8_t> bytes = fileBytes("p.png");
    // Signature (8) and the whole IHDR chunk (4 + 4 + 13 + 4 = 25) take 33 bytes. Cutting at 40
    // keeps the size readable but leaves only 7 bytes of the next chunk, so there is no pixel data
    // to decode.
    bytes.resize(40);
    writeFile("cut.png", std::string(bytes.begin(), bytes.end()));
    writeFile("junk.png", "not a picture");
    eng::TextureCache& cache = eng::TextureCache::getInstance();
    cache.setDeferredDecoding(true);

    eng::RefPtr<eng::Texture> cut = cache.addImage("cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pixelsWide(), 9);
    // Counted after addImage, so the difference below covers just the two image() calls: the first
    // failed decode adds one record and the second adds none.
    const size_t before = eng::log::missingAssetCount();
    EXPECT_TRUE(cut->image().empty());
    EXPECT_TRUE(cut->image().empty());
    EXPECT_EQ(eng::log::missingAssetCount(), before + 1);
    // No readable header: decoded at once, and refused as before.
    EXPECT_FALSE(cache.addImage("junk.png"));
    EXPECT_FALSE(cache.addImage("absent.png"));
}

TEST_F(DeferredTextureTest, WindowedRunsDecodeAtLoadByDefault) {
    EXPECT_FALSE(eng::TextureCache::getInstance().deferredDecoding());
}

}  // namespace
