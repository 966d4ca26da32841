// Changed boxes marked on a grid of tiles and merged into a few disjoint
// rectangles: what the rectangles hold, where they stop, and how tight
// they stay.
#include "engine/render/TileDamage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::PixelBox;

TEST(TileDamageTest, MarkedTilesBecomeFewTightRectangles) {
    struct Case {
        const char* name;
        std::vector<PixelBox> boxes;
        PixelBox area;
        std::vector<PixelBox> cover;
    };
    const PixelBox screen{0, 0, 64, 64};
    const Case cases[] = {
        {"nothing marked", {}, screen, {}},
        {"an empty box", {{5, 5, 0, 9}}, screen, {}},
        {"a box inside one tile", {{3, 4, 5, 6}}, screen, {{3, 4, 5, 6}}},
        {"a box across tile edges stays whole", {{10, 10, 10, 10}}, screen, {{10, 10, 10, 10}}},
        {"a box off the area", {{-20, -20, 10, 10}, {70, 5, 4, 4}}, screen, {}},
        {"a box partly off the area is cut", {{-5, 60, 10, 10}}, screen, {{0, 60, 5, 4}}},
        {"boxes in tiles apart", {{2, 2, 4, 4}, {40, 2, 4, 4}}, screen, {{2, 2, 4, 4}, {40, 2, 4, 4}}},
        {"boxes in neighbouring tiles", {{10, 2, 4, 4}, {18, 3, 4, 4}}, screen, {{10, 2, 12, 5}}},
        {"overlapping boxes", {{4, 4, 8, 8}, {8, 8, 8, 8}}, screen, {{4, 4, 12, 12}}},
        {"an L is two rectangles, not its bounding box",
         {{2, 2, 40, 4}, {2, 20, 4, 4}},
         screen,
         {{2, 2, 40, 4}, {2, 20, 4, 4}}},
        {"the same columns one row under the other are one",
         {{2, 2, 4, 4}, {3, 20, 4, 4}},
         screen,
         {{2, 2, 5, 22}}},
        {"an empty row between splits them",
         {{2, 2, 4, 4}, {3, 40, 4, 4}},
         screen,
         {{2, 2, 4, 4}, {3, 40, 4, 4}}},
        {"a diagonal is one rectangle per tile",
         {{2, 2, 4, 4}, {18, 18, 4, 4}, {34, 34, 4, 4}},
         screen,
         {{2, 2, 4, 4}, {18, 18, 4, 4}, {34, 34, 4, 4}}},
        {"tiles start at the area's corner", {{0, 0, 100, 100}}, {8, 8, 32, 32}, {{8, 8, 32, 32}}},
        {"an area not a whole number of tiles", {{15, 15, 10, 10}}, {0, 0, 20, 20}, {{15, 15, 5, 5}}},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::tiledCover(c.boxes, c.area, 16), c.cover) << c.name;
}

// Whatever the boxes, every pixel of them inside the area is held by
// exactly one rectangle, and no rectangle leaves the area.
TEST(TileDamageTest, TheCoverHoldsEveryMarkedPixelOnce) {
    const PixelBox area{3, 5, 90, 70};
    std::vector<PixelBox> boxes;
    uint32_t seed = 5;
    auto next = [&](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(range));
    };
    for (int i = 0; i < 40; ++i) boxes.push_back({next(110) - 10, next(90) - 10, 1 + next(20), 1 + next(20)});
    for (int tile : {1, 7, 16, 32}) {
        std::vector<PixelBox> cover = eng::tiledCover(boxes, area, tile);
        for (const PixelBox& r : cover) EXPECT_TRUE(area.contains(r)) << "tile " << tile;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                PixelBox p{x, y, 1, 1};
                bool marked = false;
                for (const PixelBox& b : boxes) marked |= b.contains(p);
                int holding = 0;
                for (const PixelBox& r : cover) holding += r.contains(p) ? 1 : 0;
                EXPECT_LE(holding, 1) << "tile " << tile << " at " << x << "," << y;
                if (marked) {
                    EXPECT_EQ(holding, 1) << "tile " << tile << " at " << x << "," << y;
                }
            }
    }
}

}  // namespace
