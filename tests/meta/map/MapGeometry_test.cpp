/*
 * Pins the level map's arithmetic with worked numbers: where a button lands, which buttons are
 * built first, how far to scroll to a level, which decoration page is in view and which gate
 * belongs to a level. The tests pass plain values straight to MapGeometry without opening a map
 * and share no state, so they can run in any order.
 */
#include "src/meta/MapGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(MapGeometryTest, ButtonPositionFollowsThePageRules) {
    struct Case {
        int index;
        float x, y;
        int page;
        eng::Vec2 want;
    };
    // Indexes 100 and 101 stand on either side of the switch: on page 7 with y 100 the result
    // drops from 8827 to 8812.
    const Case cases[] = {
        {0, 36, 1097, 1, {69.5f, 1280 - 1097 - 4 - 29}},
        {150, 200, 500, 3, {233.5f, 3 * 1280 - 500 - 4 - 245 - 29}},
        {100, 10, 100, 7, {43.5f, 8956 - 100 - 29}},
        {101, 10, 100, 7, {43.5f, 8941 - 100 - 29}},
        {100, 10, 100, 8, {43.5f, 10236 - 100 - 29}},
        {101, 10, 100, 8, {43.5f, 9746 - 100 - 29}},
        {190, 10, 100, 9, {43.5f, 10895 - 100 - 29}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 got = MapGeometry::buttonPosition(c.index, c.x, c.y, c.page);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.index << " page " << c.page;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.index << " page " << c.page;
    }
}

TEST(MapGeometryTest, ImmediateRangeSpansThirtyEitherSideWithinTheUnlockedLevels) {
    struct Case {
        int focus, unlocked, first, last;
    };
    // The first bound is exclusive when read as a level: focus 150 gives 120 to 180, which means
    // levels 121 to 180.
    const Case cases[] = {
        {1, 1, 0, 1},     {150, 200, 120, 180}, {30, 40, 0, 40},
        {31, 200, 1, 61}, {195, 200, 165, 200}, {171, 200, 141, 200},
    };
    for (const Case& c : cases) {
        const MapGeometry::Range r = MapGeometry::immediateRange(c.focus, c.unlocked);
        EXPECT_EQ(r.first, c.first) << c.focus << "/" << c.unlocked;
        EXPECT_EQ(r.last, c.last) << c.focus << "/" << c.unlocked;
    }
}

TEST(MapGeometryTest, FocusScrollPutsTheLevel365PixelsUpTheScreen) {
    EXPECT_FLOAT_EQ(MapGeometry::focusScrollPercent(365.f, 720.f), 100.f);
    // The percentage runs downwards, from 100 at the bottom of the map to 0 after 6968 pixels of
    // scroll.
    EXPECT_FLOAT_EQ(MapGeometry::focusScrollPercent(6968.f + 365.f, 720.f), 0.f);
    EXPECT_FLOAT_EQ(MapGeometry::focusScrollPercent(3484.f + 365.f, 720.f), 50.f);
}

TEST(MapGeometryTest, DecorationPageCountsWholePagesWithA90PixelLead) {
    struct Case {
        float innerY;
        int page;
    };
    // With the lead, -1190 counts as 1280 and reaches page 1, while -1189 falls one pixel short.
    for (const Case c : {Case{0, 0}, Case{-1189, 0}, Case{-1190, 1}, Case{-3840, 3}, Case{-6968, 5}})
        EXPECT_EQ(MapGeometry::decorationPage(c.innerY), c.page) << c.innerY;
    // The group fills the hundreds and the row the units: 330000 + 3 * 100 + 2.
    EXPECT_EQ(MapGeometry::decorationTag(2, 3), 330302);
    EXPECT_FLOAT_EQ(MapGeometry::decorationY(370, 1), 125.f);
    EXPECT_FLOAT_EQ(MapGeometry::decorationY(370, 3), 370 + 2 * 1280 - 245);
}

TEST(MapGeometryTest, GatesByLevel) {
    struct Case {
        int level, gate;
    };
    for (const Case c : {Case{13, 1}, Case{39, 2}, Case{186, 10}, Case{12, 0}, Case{200, 0}, Case{0, 0}})
        EXPECT_EQ(MapGeometry::gateOf(c.level), c.gate) << c.level;
}

}  // namespace
