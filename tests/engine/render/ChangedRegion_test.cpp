/*
 * Compares two recorded frames and checks which boxes of the output have to be drawn again. The
 * tests record boxes, turned pictures and clips, then hand the newer record and the older one to
 * changedRegions. The answer has three forms that must be kept apart: a list of boxes, an empty
 * list when nothing changed, and no list at all when a whole frame has to be drawn. Records count
 * y upwards from the bottom while the resulting boxes count it downwards from the top, so most
 * expected numbers are flipped by the output's height.
 */
#include "engine/render/ChangedRegion.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/res/Image.h"
#include "engine/res/Texture.h"

namespace {

using eng::FrameRecord;
using eng::PixelBox;

// Output 100 x 100, design pixels one to one, y up.
const eng::OutputMapping kMapping{{1.f, 1.f}, 100.f};
const PixelBox kArea{0, 0, 100, 100};

struct Box {
    float x, y, w, h;  // design pixels, bottom-left corner
    bool textured = true;
};

class ChangedRegionTest : public ::testing::Test {
protected:
    // All frames of a test share this one texture, so two records can differ only in their shapes
    // and never in the picture used.
    eng::RefPtr<eng::Texture> texture = eng::Texture::create(eng::Image(4, 4, {9, 9, 9, 255}), "box");

    void add(FrameRecord& r, const Box& b) const {
        // Corners run from the bottom left round to the top left, and the texture's v is 1 at the
        // bottom because y points up here. The six indices split the box into two triangles along
        // one diagonal.
        eng::Vertex v[4] = {{{b.x, b.y}, {255, 255, 255, 255}, {0.f, 1.f}},
                            {{b.x + b.w, b.y}, {255, 255, 255, 255}, {1.f, 1.f}},
                            {{b.x + b.w, b.y + b.h}, {255, 255, 255, 255}, {1.f, 0.f}},
                            {{b.x, b.y + b.h}, {255, 255, 255, 255}, {0.f, 0.f}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        r.addTriangles(b.textured ? texture.get() : nullptr, v, 4, indices, 6, eng::BlendMode::Alpha);
    }
    FrameRecord frame(const std::vector<Box>& boxes, bool clipFirst = false) const {
        FrameRecord r;
        r.begin({0, 0, 0, 255});
        // The order matters: what is added between the stencil's beginning and the clip content is
        // the clip's shape, here a square of 50, and what follows up to the end of the clip is cut
        // by it.
        if (clipFirst) {
            r.addBeginStencil(false, 1.f);
            add(r, {0.f, 0.f, 50.f, 50.f});
            r.addBeginClipContent();
        }
        for (const Box& b : boxes) add(r, b);
        if (clipFirst) r.addEndClip();
        return r;
    }
};

// Output boxes are y down, listed top to bottom, and carry a margin of 2
// pixels; boxes are joined
// where their union costs no more than both apart and a region's own pass,
// counted as 1024 pixels.
TEST_F(ChangedRegionTest, RegionsCoverWhatChangedAndNoMore) {
    struct Case {
        const char* name;
        std::vector<Box> before, now;
        std::optional<std::vector<PixelBox>> regions;
    };
    const Box backdrop{0.f, 0.f, 100.f, 100.f};
    // A box of 5 moved from x 10 to 12 touches 10 to 17, with the margin 8 to 19, so 11 wide; its
    // y of 10 to 15 becomes rows 85 to 90, with the margin 83 to 92. The two big boxes take 32 *
    // 33 = 1056 pixels each and their union 3300, more than 2112 + 1024, so they stay apart. The
    // move over most of the frame would take 89 * 87 of 10000 pixels, so no list is given.
    const Case cases[] = {
        {"nothing changed", {backdrop, {10, 10, 5, 5}}, {backdrop, {10, 10, 5, 5}}, std::vector<PixelBox>{}},
        {"a box moved",
         {backdrop, {10, 10, 5, 5}},
         {backdrop, {12, 10, 5, 5}},
         std::vector<PixelBox>{{8, 83, 11, 9}}},
        {"two boxes far apart changed",
         {backdrop, {10, 10, 5, 5}, {80, 80, 5, 5}},
         {backdrop, {10, 11, 5, 5}, {80, 81, 5, 5}},
         std::vector<PixelBox>{{78, 12, 9, 10}, {8, 82, 9, 10}}},
        {"a picture drawn over the change is cut as it is",
         {backdrop, {10, 10, 5, 5}, {0, 0, 30, 30}},
         {backdrop, {12, 10, 5, 5}, {0, 0, 30, 30}},
         std::vector<PixelBox>{{8, 83, 11, 9}}},
        {"a plain colour over the change is cut as it is",
         {backdrop, {10, 10, 5, 5}, {0, 0, 30, 30, false}},
         {backdrop, {12, 10, 5, 5}, {0, 0, 30, 30, false}},
         std::vector<PixelBox>{{8, 83, 11, 9}}},
        {"a change under a picture over most of the frame stays small",
         {backdrop, {10, 10, 5, 5}, {0, 0, 90, 90}},
         {backdrop, {12, 10, 5, 5}, {0, 0, 90, 90}},
         std::vector<PixelBox>{{8, 83, 11, 9}}},
        {"a change over most of the frame",
         {backdrop, {0, 0, 85, 85}},
         {backdrop, {2, 0, 85, 85}},
         std::nullopt},
        {"boxes a few pixels apart are one region",
         {backdrop, {10, 10, 5, 5}, {22, 10, 5, 5}},
         {backdrop, {10, 11, 5, 5}, {22, 11, 5, 5}},
         std::vector<PixelBox>{{8, 82, 21, 10}}},
        {"big boxes further apart are two",
         {backdrop, {0, 0, 30, 30}, {70, 0, 30, 30}},
         {backdrop, {0, 1, 30, 30}, {70, 1, 30, 30}},
         std::vector<PixelBox>{{0, 67, 32, 33}, {68, 67, 32, 33}}},
        {"a box taken out and another moved, what lies between them kept",
         {backdrop, {10, 10, 5, 5}, {50, 50, 5, 5}, {80, 80, 5, 5}},
         {backdrop, {50, 50, 5, 5}, {82, 80, 5, 5}},
         std::vector<PixelBox>{{78, 13, 11, 9}, {8, 83, 9, 9}}},
        {"a box put in before another that moved",
         {backdrop, {50, 50, 5, 5}, {80, 80, 5, 5}},
         {backdrop, {10, 10, 5, 5}, {50, 50, 5, 5}, {82, 80, 5, 5}},
         std::vector<PixelBox>{{78, 13, 11, 9}, {8, 83, 9, 9}}},
        {"a box added at the end",
         {backdrop},
         {backdrop, {50, 50, 4, 4}},
         std::vector<PixelBox>{{48, 44, 8, 8}}},
    };
    for (const Case& c : cases) {
        // The newer frame goes first in the call below. Both are recorded afresh, so unchanged
        // boxes have to be recognised by their content.
        FrameRecord before = frame(c.before), now = frame(c.now);
        // The backdrop is never drawn again, so it is never cut.
        EXPECT_EQ(eng::changedRegions(now, before, 1, kMapping, kArea), c.regions) << c.name;
    }
}

// Many small changes far apart: the regions are joined where that adds the
// fewest pixels, until few enough are left, and still hold every change.
TEST_F(ChangedRegionTest, ManyScatteredChangesAreJoinedIntoFewRegions) {
    const eng::OutputMapping wide{{1.f, 1.f}, 1000.f};
    std::vector<Box> before{{0, 0, 1000, 1000}}, now{{0, 0, 1000, 1000}};
    // Each change takes 7 by 6 pixels with its margin. Joining two neighbours 200 apart costs 207
    // * 6 = 1242 pixels, more than 42 + 42 + 1024, so cost alone would join none of the 25; only
    // the limit on their number brings them down to 16.
    for (int i = 0; i < 25; ++i) {
        float x = 2.f + 200.f * float(i % 5), y = 2.f + 200.f * float(i / 5);
        before.push_back({x, y, 2, 2});
        now.push_back({x + 1.f, y, 2, 2});
    }
    std::optional<std::vector<PixelBox>> regions =
        eng::changedRegions(frame(now), frame(before), 1, wide, {0, 0, 1000, 1000});
    ASSERT_TRUE(regions);
    EXPECT_EQ(regions->size(), 16u);
    for (size_t i = 1; i < now.size(); ++i) {
        // The box reaches back to the old place, one pixel to the left, and two further for the
        // margin, hence the 3; the 4 is the box's height plus the margin above it. Index 0 is the
        // backdrop and is left out.
        PixelBox changed{int(now[i].x) - 3, 1000 - int(now[i].y) - 4, 7, 6};
        bool held = false;
        for (const PixelBox& r : *regions) held |= r.contains(changed);
        EXPECT_TRUE(held) << "change " << i;
    }
}

// A backend that snaps pictures to whole pixels draws a picture moved less
// than that alike, so nothing needs redrawing; anything else still does.
TEST_F(ChangedRegionTest, APictureMovedWithinItsRoundingIsNoChangeWhenPicturesSnap) {
    struct Case {
        const char* name;
        Box before, now;
        bool snaps;
        bool marked;
    };
    // A picture from 10.2 to 15.2 still covers pixels 10 to 14, just as from 10 to 15, while a
    // start at 10.6 leaves out the centre at 10.5 and so shows a change. A plain colour is not a
    // picture and gets no such allowance.
    const Case cases[] = {
        {"moved a fifth of a pixel", {10, 10, 5, 5}, {10.2f, 10.1f, 5, 5}, true, false},
        {"grown a fifth of a pixel", {10, 10, 5, 5}, {10, 10, 5.2f, 5.2f}, true, false},
        {"moved across a pixel centre", {10, 10, 5, 5}, {10.6f, 10, 5, 5}, true, true},
        {"a backend that does not snap", {10, 10, 5, 5}, {10.2f, 10, 5, 5}, false, true},
        {"a plain colour", {10, 10, 5, 5, false}, {10.2f, 10, 5, 5, false}, true, true},
    };
    for (const Case& c : cases) {
        eng::OutputMapping mapping = kMapping;
        mapping.snapsPictures = c.snaps;
        FrameRecord before = frame({{0, 0, 100, 100}, c.before}), now = frame({{0, 0, 100, 100}, c.now});
        std::optional<std::vector<PixelBox>> regions = eng::changedRegions(now, before, 1, mapping, kArea);
        // An empty list has to be told from no list: the first means nothing to draw, the second a
        // whole frame, which would be wrong in all of these cases.
        ASSERT_TRUE(regions) << c.name;
        EXPECT_EQ(!regions->empty(), c.marked) << c.name;
    }
}

// A thin picture lying across the frame diagonally marks the tiles it
// crosses: far less than its bounding box (which would take a whole
// frame), and still every pixel of it.
TEST_F(ChangedRegionTest, ATurnedPictureMarksTheTilesItCrossesOnly) {
    const eng::OutputMapping wide{{1.f, 1.f}, 1000.f};
    // Records a band under 6 pixels wide from corner to corner, over a backdrop. Its bounding box
    // is 984 pixels square, which is where the limit of a fifth of 984 * 984 comes from.
    auto diagonal = [&](float shift) {
        FrameRecord r;
        r.begin({0, 0, 0, 255});
        add(r, {0.f, 0.f, 1000.f, 1000.f});
        const eng::Color4B white{255, 255, 255, 255};
        eng::Vertex v[4] = {{{12.f + shift, 8.f}, white, {0.f, 1.f}},
                            {{992.f + shift, 988.f}, white, {1.f, 1.f}},
                            {{988.f + shift, 992.f}, white, {1.f, 0.f}},
                            {{8.f + shift, 12.f}, white, {0.f, 0.f}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        r.addTriangles(texture.get(), v, 4, indices, 6, eng::BlendMode::Alpha);
        return r;
    };
    std::optional<std::vector<PixelBox>> regions =
        eng::changedRegions(diagonal(1.f), diagonal(0.f), 1, wide, {0, 0, 1000, 1000});
    ASSERT_TRUE(regions);
    int64_t covered = 0;
    // Pixels lying in two regions would be counted twice, so the sum can only overstate the area
    // and the limit stays strict.
    for (const PixelBox& r : *regions) covered += int64_t(r.w) * r.h;
    EXPECT_LT(covered, 984 * 984 / 5);
    // Pixels along the picture's middle line, before and after the move (y down).
    for (int k = 10; k <= 990; ++k)
        for (int dx : {0, 1}) {
            // Step k lies on the middle line at the design point (k, k), which is row 1000 - k - 1
            // counted from the top; the added 1 in x is the same pixel after the move.
            PixelBox pixel{k + dx, 1000 - k - 1, 1, 1};
            bool held = false;
            for (const PixelBox& r : *regions) held |= r.contains(pixel);
            EXPECT_TRUE(held) << "pixel " << pixel.x << "," << pixel.y;
        }
}

TEST_F(ChangedRegionTest, AChangedStencilTakesAWholeFrame) {
    FrameRecord before = frame({{10, 10, 5, 5}}, true), now = before;
    now.begin({0, 0, 0, 255});
    now.addBeginStencil(false, 1.f);
    // Only the clip's shape differs, 60 wide instead of 50; the box inside is the same. That alone
    // rules out a list of regions.
    add(now, {0.f, 0.f, 60.f, 50.f});
    now.addBeginClipContent();
    add(now, {10, 10, 5, 5});
    now.addEndClip();
    EXPECT_EQ(eng::changedRegions(now, before, 0, kMapping, kArea), std::nullopt);
    // Content inside an unchanged clip is a plain change.
    FrameRecord moved = frame({{12, 10, 5, 5}}, true);
    EXPECT_EQ(eng::changedRegions(moved, before, 0, kMapping, kArea),
              (std::vector<PixelBox>{{8, 83, 11, 9}}));
}

// Counts the leading draws that are equal in both records. The third box matches again, but it
// comes after the second, which moved, so the count stays at 1; a record compared with itself
// gives all 3.
TEST_F(ChangedRegionTest, TheSharedHeadStopsAtTheFirstDifference) {
    FrameRecord a = frame({{0, 0, 5, 5}, {10, 10, 5, 5}, {20, 20, 5, 5}});
    FrameRecord b = frame({{0, 0, 5, 5}, {11, 10, 5, 5}, {20, 20, 5, 5}});
    EXPECT_EQ(eng::sharedHead(a, b), 1u);
    EXPECT_EQ(eng::sharedHead(a, a), 3u);
}

}  // namespace
