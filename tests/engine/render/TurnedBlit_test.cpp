// Our own copy of turned pictures for software outputs: where the corners
// land, which texel a pixel takes, and that a copy cut by any clip gives
// there exactly what the whole copy gives.
#include "engine/render/TurnedBlit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using eng::PixelBox;
using eng::TurnedCopy;

constexpr uint32_t kBackground = 0xff102030u;

struct Picture {
    int w, h;
    std::vector<uint32_t> words;
    Picture(int width, int height) : w(width), h(height), words(size_t(width * height)) {
        uint32_t seed = 7;
        for (uint32_t& t : words) {
            seed = seed * 1664525u + 1013904223u;
            t = 0xff000000u | (seed >> 8);
        }
    }
    eng::PictureView view() const { return {words.data(), w, h, w}; }
    uint32_t at(int x, int y) const { return words[size_t(y * w + x)]; }
};

struct Output {
    std::vector<uint32_t> words = std::vector<uint32_t>(64 * 64, kBackground);
    eng::PixelPlane plane() { return {words.data(), 64, 64, 64}; }
    uint32_t at(int x, int y) const { return words[size_t(y * 64 + x)]; }
};

// `picture` turned by `degrees` clockwise about (cx, cy), `scale` output
// pixels a texel.
TurnedCopy turned(const Picture& p, double cx, double cy, double scale, double degrees) {
    double r = degrees * 3.14159265358979323846 / 180.0, c = std::cos(r), s = std::sin(r);
    double rowX = p.w * scale * c, rowY = p.w * scale * s, colX = -p.h * scale * s, colY = p.h * scale * c;
    TurnedCopy t;
    t.source = {0, 0, p.w, p.h};
    t.originX = cx - (rowX + colX) / 2;
    t.originY = cy - (rowY + colY) / 2;
    t.rowX = rowX;
    t.rowY = rowY;
    t.columnX = colX;
    t.columnY = colY;
    return t;
}

TEST(TurnedBlit, AQuarterTurnLaysTheTopRowDownTheRightSide) {
    Picture p(4, 2);
    Output out;
    eng::PixelPlane plane = out.plane();
    // 8 x 4 pixels, turned a quarter clockwise about (20, 20): 4 wide, 8 high.
    eng::blitTurned(p.view(), turned(p, 20.0, 20.0, 2.0, 90.0), plane, {0, 0, 64, 64});
    for (int y = 16; y < 24; ++y)
        for (int x = 18; x < 22; ++x) {
            int tx = (y - 16) / 2, ty = (21 - x) / 2;
            EXPECT_EQ(out.at(x, y), p.at(tx, ty)) << x << "," << y;
        }
    EXPECT_EQ(out.at(17, 20), kBackground);
    EXPECT_EQ(out.at(22, 20), kBackground);
    EXPECT_EQ(out.at(20, 15), kBackground);
    EXPECT_EQ(out.at(20, 24), kBackground);
}

TEST(TurnedBlit, ACutCopyGivesTheWholeCopysPixelsInsideTheCut) {
    Picture p(11, 7);
    const TurnedCopy copies[] = {turned(p, 31.3, 29.8, 3.7, 23.0), turned(p, 12.5, 40.1, 1.3, 161.0),
                                 turned(p, 40.0, 20.0, 5.1, -71.5)};
    const PixelBox clips[] = {
        {0, 0, 64, 64}, {20, 20, 9, 13}, {31, 0, 1, 64}, {0, 33, 64, 2}, {50, 50, 30, 30}};
    for (size_t k = 0; k < std::size(copies); ++k) {
        TurnedCopy c = copies[k];
        c.tint = {255, 180, 255, 200};
        Output whole;
        eng::PixelPlane wholePlane = whole.plane();
        eng::blitTurned(p.view(), c, wholePlane, {0, 0, 64, 64});
        for (const PixelBox& clip : clips) {
            Output cut;
            eng::PixelPlane cutPlane = cut.plane();
            eng::blitTurned(p.view(), c, cutPlane, clip);
            int wrong = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    wrong += cut.at(x, y) != (clip.contains({x, y, 1, 1}) ? whole.at(x, y) : kBackground);
            EXPECT_EQ(wrong, 0) << "copy " << k << " clip " << clip.x << "," << clip.y;
        }
    }
}

// At any turn, steep or nearly along an axis, and for rectangles thinner
// than a pixel: a pixel is drawn when its centre lies inside, not when it
// lies outside (centres on an edge may go either way).
TEST(TurnedBlit, DrawsThePixelsWhoseCentresLieInside) {
    struct Case {
        int w, h;
        double cx, cy, scale, degrees;
    };
    const Case cases[] = {
        {9, 5, 30.2, 31.7, 3.1, 0.0},   {9, 5, 30.2, 31.7, 3.1, 0.0004}, {9, 5, 30.2, 31.7, 3.1, 17.0},
        {9, 5, 30.2, 31.7, 3.1, 45.0},  {9, 5, 30.2, 31.7, 3.1, 89.999}, {9, 5, 30.2, 31.7, 3.1, 90.0},
        {9, 5, 30.2, 31.7, 3.1, 133.0}, {9, 5, 30.2, 31.7, 3.1, -179.9}, {1, 40, 32.0, 32.0, 0.6, 31.0},
        {40, 1, 32.0, 32.0, 0.4, -8.0}, {3, 3, 0.5, 63.5, 9.0, 60.0},
    };
    for (const Case& k : cases) {
        Picture p(k.w, k.h);
        TurnedCopy c = turned(p, k.cx, k.cy, k.scale, k.degrees);
        Output out;
        eng::PixelPlane plane = out.plane();
        eng::blitTurned(p.view(), c, plane, {0, 0, 64, 64});
        double det = c.rowX * c.columnY - c.rowY * c.columnX;
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                double px = x + 0.5 - c.originX, py = y + 0.5 - c.originY;
                double u = (px * c.columnY - py * c.columnX) / det, v = (c.rowX * py - c.rowY * px) / det;
                constexpr double kEdge = 1e-6;
                bool inside = u > kEdge && u < 1 - kEdge && v > kEdge && v < 1 - kEdge;
                bool outside = u < -kEdge || u > 1 + kEdge || v < -kEdge || v > 1 + kEdge;
                bool drawn = out.at(x, y) != kBackground;
                wrong += (inside && !drawn) || (outside && drawn);
            }
        EXPECT_EQ(wrong, 0) << k.w << "x" << k.h << " turned " << k.degrees;
    }
}

// A picture that says where its rows' ink lies draws the same pixels as one
// that does not, whole and cut from a sheet.
TEST(TurnedBlit, KnowingWhereTheInkLiesChangesNoPixel) {
    Picture p(10, 8);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (x < (y * 3) % 4 || x >= p.w - y % 3 || y == 5 || (x == 5 && y == 1))
                p.words[size_t(y * p.w + x)] &= 0x00ffffffu;
    eng::PictureView plain = p.view();
    std::vector<eng::RowInk> ink = eng::rowInk(plain);
    eng::PictureView inked = plain;
    inked.ink = ink.data();
    TurnedCopy sheet = turned(p, 40.0, 22.0, 2.3, -37.0);
    sheet.source = {2, 1, 6, 6};
    const TurnedCopy copies[] = {turned(p, 30.2, 31.7, 3.1, 17.0), turned(p, 20.0, 40.0, 1.7, 100.0), sheet};
    for (size_t k = 0; k < std::size(copies); ++k) {
        Output a, b;
        eng::PixelPlane pa = a.plane(), pb = b.plane();
        eng::blitTurned(plain, copies[k], pa, {0, 0, 64, 64});
        eng::blitTurned(inked, copies[k], pb, {0, 0, 64, 64});
        EXPECT_EQ(a.words, b.words) << "copy " << k;
        EXPECT_NE(a.words, Output().words) << "copy " << k;
    }
}

TEST(TurnedBlit, FlatOrOutsideOrNotFiniteDrawsNothing) {
    Picture p(4, 4);
    TurnedCopy flat = turned(p, 20, 20, 2, 30);
    flat.columnX = flat.columnY = 0;
    TurnedCopy outside = turned(p, 20, 20, 2, 30);
    outside.source = {2, 2, 3, 3};
    TurnedCopy lost = turned(p, 20, 20, 2, 30);
    lost.originX = std::nan("");
    for (const TurnedCopy& c : {flat, outside, lost}) {
        Output out;
        eng::PixelPlane plane = out.plane();
        eng::blitTurned(p.view(), c, plane, {0, 0, 64, 64});
        EXPECT_EQ(out.words, std::vector<uint32_t>(64 * 64, kBackground));
    }
}

}  // namespace
