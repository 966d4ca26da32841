// Our own picture copy for software outputs: where a box lands, which texel
// each pixel takes, tint and blending, and above all that a copy cut by any
// clip gives there exactly what the whole copy gives.
#include "engine/render/BoxBlit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::BoxCopy;
using eng::PixelBox;

// A picture whose every texel differs from its neighbours.
struct Picture {
    int w, h;
    std::vector<uint32_t> words;
    Picture(int width, int height, uint8_t alpha = 255) : w(width), h(height), words(size_t(width * height)) {
        // The seed is fixed, so each run draws the same picture. Unsigned arithmetic wraps by
        // definition, and the colour is taken from bit 8 upwards because the low bits of such a
        // generator repeat after few steps.
        uint32_t seed = 99;
        for (uint32_t& t : words) {
            seed = seed * 1664525u + 1013904223u;
            t = uint32_t(alpha) << 24 | (seed >> 8 & 0xffffffu);
        }
    }
    // The view points into the words, so the picture must outlive it and the vector must not be
    // resized meanwhile.
    eng::PictureView view() const { return {words.data(), w, h, w}; }
    uint32_t at(int x, int y) const { return words[size_t(y * w + x)]; }
};

struct Output {
    int w, h;
    std::vector<uint32_t> words;
    // One fill colour everywhere makes any pixel that a copy should have left alone easy to tell.
    Output(int width, int height, uint32_t fill) : w(width), h(height), words(size_t(width * height), fill) {}
    eng::PixelPlane plane() { return {words.data(), w, h, w}; }
    uint32_t at(int x, int y) const { return words[size_t(y * w + x)]; }
};

// Stretches the whole picture over a box given in output pixels. A negative width or height is
// passed on as it is and puts the right edge left of the left one, or the bottom above the top.
BoxCopy copyOf(const Picture& p, float x, float y, float w, float h) {
    BoxCopy c;
    c.source = {0, 0, p.w, p.h};
    c.left = x;
    c.top = y;
    c.right = x + w;
    c.bottom = y + h;
    return c;
}

TEST(BoxBlit, CoversThePixelsWhoseCentresLieInTheBox) {
    struct Case {
        float x, y, w, h;
        PixelBox covered;
    };
    // Pixel i has its centre at i + 0.5. From 0.6 to 3.6 the centres 1.5, 2.5 and 3.5 are inside,
    // so rows 1 to 3 are covered. A centre exactly on the left edge is out and one on the right
    // edge is in: 10.5 to 12.5 covers pixels 11 and 12, so boxes that share an edge never cover a
    // pixel twice. A box holding no centre, one turned inside out and one as far out as 2^23,
    // where floats can no longer express half pixels, are all empty.
    const Case cases[] = {
        {0.f, 0.f, 4.f, 3.f, {0, 0, 4, 3}},
        {0.4f, 0.6f, 4.f, 3.f, {0, 1, 4, 3}},
        {10.5f, 2.49f, 2.f, 2.02f, {11, 2, 2, 3}},
        {-3.2f, -1.f, 5.f, 2.f, {-3, -1, 5, 2}},
        {5.f, 5.f, 0.4f, 0.4f, {}},
        {5.f, 5.f, -2.f, 3.f, {}},
        {float(1 << 23), 0.f, 4.f, 4.f, {}},
    };
    Picture p(2, 2);
    for (const Case& c : cases)
        EXPECT_EQ(eng::coveredPixels(copyOf(p, c.x, c.y, c.w, c.h)), c.covered) << c.x << "," << c.y;
}

TEST(BoxBlit, EachPixelTakesTheNearestTexelMirroredOrNot) {
    // Three by two texels on six by four pixels give each texel a block of two by two. The picture
    // is opaque, so the output must equal the texel exactly.
    Picture p(3, 2);
    struct Case {
        bool mirrorX, mirrorY;
    };
    for (Case m : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        Output out(6, 4, 0xff000000u);
        BoxCopy c = copyOf(p, 0.f, 0.f, 6.f, 4.f);
        c.mirrorX = m.mirrorX;
        c.mirrorY = m.mirrorY;
        eng::PixelPlane plane = out.plane();
        eng::blitBox(p.view(), c, plane, {0, 0, 6, 4});
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                // The integer division finds the block, and mirroring counts it from the other
                // end: pixel 5 lies in block 2 and takes texel 2, or texel 0 when mirrored.
                int tx = m.mirrorX ? 2 - x / 2 : x / 2, ty = m.mirrorY ? 1 - y / 2 : y / 2;
                EXPECT_EQ(out.at(x, y), p.at(tx, ty))
                    << x << "," << y << " mirrored " << m.mirrorX << m.mirrorY;
            }
    }
}

TEST(BoxBlit, TintAndBlendMixWithTheOutput) {
    struct Case {
        const char* name;
        uint32_t texel;
        eng::Color4B tint;
        eng::BlendMode blend;
        uint32_t before, after;
    };
    // Words hold alpha, red, green, blue from the top byte down. In "half mixes" red becomes 255 *
    // 128 / 255 = 0x80 and the blue beneath keeps 127 parts of 255, 0x7f. Half white over a clear
    // pixel gives 0x80 in all four bytes, so the output's colour is stored already multiplied by
    // its alpha. Adding leaves the output's alpha as it was and stops each colour at 255: 0xc0 +
    // 0x80 gives 0xff.
    const Case cases[] = {
        {"opaque replaces",
         0xff102030u,
         {255, 255, 255, 255},
         eng::BlendMode::Alpha,
         0xff808080u,
         0xff102030u},
        {"clear leaves", 0x00ffffffu, {255, 255, 255, 255}, eng::BlendMode::Alpha, 0xff808080u, 0xff808080u},
        {"half mixes", 0x80ff0000u, {255, 255, 255, 255}, eng::BlendMode::Alpha, 0xff0000ffu, 0xff80007fu},
        {"tinted colour", 0xffffffffu, {255, 0, 128, 255}, eng::BlendMode::Alpha, 0xff000000u, 0xffff0080u},
        {"faded by the tint",
         0xff00ff00u,
         {255, 255, 255, 0},
         eng::BlendMode::Alpha,
         0xff123456u,
         0xff123456u},
        {"half faded", 0xff00ff00u, {255, 255, 255, 128}, eng::BlendMode::Alpha, 0xff000000u, 0xff008000u},
        {"faded and tinted",
         0xffffffffu,
         {255, 0, 255, 128},
         eng::BlendMode::Alpha,
         0xff000000u,
         0xff800080u},
        {"half over clear keeps alpha",
         0x80ffffffu,
         {255, 255, 255, 255},
         eng::BlendMode::Alpha,
         0x00000000u,
         0x80808080u},
        {"added", 0xff404040u, {255, 255, 255, 255}, eng::BlendMode::Additive, 0xff302010u, 0xff706050u},
        {"added saturates",
         0xffc0c0c0u,
         {255, 255, 255, 255},
         eng::BlendMode::Additive,
         0x80808080u,
         0x80ffffffu},
        {"added by alpha",
         0x80ff0000u,
         {255, 255, 255, 255},
         eng::BlendMode::Additive,
         0xff000000u,
         0xff800000u},
    };
    for (const Case& c : cases) {
        uint32_t texel = c.texel;
        Output out(1, 1, c.before);
        BoxCopy copy;
        // One texel on one pixel at 1:1 leaves no choice of texel, so a wrong result can only come
        // from tint or blending.
        copy.source = {0, 0, 1, 1};
        copy.left = copy.top = 0.f;
        copy.right = copy.bottom = 1.f;
        copy.tint = c.tint;
        copy.blend = c.blend;
        eng::PixelPlane plane = out.plane();
        eng::blitBox({&texel, 1, 1, 1}, copy, plane, {0, 0, 1, 1});
        EXPECT_EQ(out.at(0, 0), c.after) << c.name;
    }
}

// Scaled up and down by fractions, at fractional places, mirrored, half
// transparent: every clip gives the whole copy's pixels inside it and
// leaves the rest alone.
TEST(BoxBlit, ACutCopyGivesTheWholeCopysPixelsInsideTheCut) {
    Picture opaque(13, 7), clear(13, 7, 140);
    const BoxCopy copies[] = {
        copyOf(opaque, 3.3f, 2.7f, 41.6f, 23.1f),
        copyOf(opaque, -5.5f, 1.49f, 9.7f, 5.3f),
        copyOf(clear, 0.5f, 0.5f, 60.2f, 37.9f),
    };
    // Besides the whole output there are a single column, a single row, a single pixel and a clip
    // that runs past the right and bottom edges. A copy that started stepping through its texels
    // at the clip instead of at its own box would pick other texels here.
    const PixelBox clips[] = {{0, 0, 64, 40}, {10, 5, 7, 9},    {11, 0, 1, 40},
                              {0, 13, 64, 1}, {30, 20, 50, 50}, {2, 3, 1, 1}};
    for (size_t k = 0; k < std::size(copies); ++k) {
        for (bool mirror : {false, true}) {
            BoxCopy c = copies[k];
            c.mirrorX = mirror;
            c.tint = {200, 255, 90, 230};
            // Only the third copy was laid out for the half transparent picture. Both pictures
            // have the same size, so the source box fits either way.
            const Picture& p = k == 2 ? clear : opaque;
            Output whole(64, 40, 0xff204060u);
            eng::PixelPlane wholePlane = whole.plane();
            eng::blitBox(p.view(), c, wholePlane, {0, 0, 64, 40});
            for (const PixelBox& clip : clips) {
                Output cut(64, 40, 0xff204060u);
                eng::PixelPlane cutPlane = cut.plane();
                eng::blitBox(p.view(), c, cutPlane, clip);
                // Differences are counted and checked once per clip, which gives one readable
                // message instead of up to 2560.
                int wrong = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 64; ++x) {
                        bool inside = clip.contains({x, y, 1, 1});
                        wrong += cut.at(x, y) != (inside ? whole.at(x, y) : 0xff204060u);
                    }
                EXPECT_EQ(wrong, 0) << "copy " << k << " mirrored " << mirror << " clip " << clip.x << ","
                                    << clip.y << " " << clip.w << "x" << clip.h;
            }
        }
    }
}

// A picture that says where its rows' ink lies draws the same pixels as one
// that does not, at 1:1 and scaled, whole, cut from a sheet and clipped.
TEST(BoxBlit, KnowingWhereTheInkLiesChangesNoPixel) {
    // Row 2, for example, loses texels 0 and 1 on the left, 11 on the right and 6 in the middle,
    // so its ink is not one unbroken run.
    Picture p(12, 9);
    // Ragged clear margins, a clear row and a clear texel inside the ink.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (x < y % 4 || x >= p.w - (y * 5) % 3 || y == 4 || (x == 6 && y == 2))
                p.words[size_t(y * p.w + x)] &= 0x00ffffffu;
    eng::PictureView plain = p.view();
    // The ink is measured after the margins were cleared; taken earlier it would describe another
    // picture. The second view only borrows it, so this vector has to stay alive and unchanged
    // through the copies.
    std::vector<eng::RowInk> ink = eng::rowInk(plain);
    eng::PictureView inked = plain;
    inked.ink = ink.data();
    BoxCopy sheet = copyOf(p, 20.f, 3.f, 7.f, 6.f);
    // The source starts at column 3 and row 2 of the picture, so ink measured over full rows has
    // to be cut to the source's columns before it is used.
    sheet.source = {3, 2, 7, 6};
    const BoxCopy copies[] = {copyOf(p, 2.f, 1.f, 12.f, 9.f), copyOf(p, -4.f, 30.f, 12.f, 9.f),
                              copyOf(p, 30.3f, 10.6f, 29.f, 17.2f), sheet};
    for (const PixelBox& clip : {PixelBox{0, 0, 64, 40}, PixelBox{5, 2, 4, 30}})
        for (size_t k = 0; k < std::size(copies); ++k) {
            Output a(64, 40, 0xff204060u), b(64, 40, 0xff204060u);
            eng::PixelPlane pa = a.plane(), pb = b.plane();
            eng::blitBox(plain, copies[k], pa, clip);
            eng::blitBox(inked, copies[k], pb, clip);
            EXPECT_EQ(a.words, b.words) << "copy " << k << " clip " << clip.x;
        }
}

TEST(BoxBlit, ASourceOutsideThePictureDrawsNothing) {
    Picture p(4, 4);
    // In turn: starting left of the picture, running past its right edge, having no width, and
    // being wider than the picture. Such a source is not trimmed to fit; the whole copy is dropped
    // and all 64 pixels keep their fill.
    const PixelBox sources[] = {{-1, 0, 2, 2}, {3, 3, 2, 1}, {0, 0, 0, 4}, {0, 0, 5, 4}};
    for (const PixelBox& s : sources) {
        Output out(8, 8, 0xff000000u);
        BoxCopy c = copyOf(p, 0.f, 0.f, 8.f, 8.f);
        c.source = s;
        eng::PixelPlane plane = out.plane();
        eng::blitBox(p.view(), c, plane, {0, 0, 8, 8});
        EXPECT_EQ(out.words, std::vector<uint32_t>(64, 0xff000000u)) << s.x << "," << s.y << " " << s.w;
    }
}

}  // namespace
