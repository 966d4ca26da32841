#include "engine/render/StencilRect.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using eng::PixelBox;
using eng::Vec2;

std::vector<eng::Vertex> corners(Vec2 a, Vec2 b, Vec2 c, Vec2 d, uint8_t alpha = 255) {
    eng::Color4B color{255, 255, 255, alpha};
    return {{a, color, {}}, {b, color, {}}, {c, color, {}}, {d, color, {}}};
}

// One output pixel per design pixel, y not flipped.
const eng::OutputMapping kIdentity{{1.f, -1.f}, 0.f};

TEST(StencilRect, TellsRectanglesFromOtherShapes) {
    struct Case {
        const char* name;
        std::vector<eng::Vertex> vertices;
        std::vector<int> indices;
        bool textured;
        eng::ClipRule rule;
        std::optional<PixelBox> expected;
    };
    const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    const auto square = corners({0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}, {0.f, 10.f});
    const eng::ClipRule shape{false, 1.f}, half{false, 0.5f};
    const Case cases[] = {
        {"a square", square, quad, false, shape, PixelBox{0, 0, 10, 10}},
        {"a textured square, shape counts", square, quad, true, shape, PixelBox{0, 0, 10, 10}},
        {"a textured square, alpha counts", square, quad, true, half, std::nullopt},
        {"an opaque enough square", corners({0, 0}, {10, 0}, {10, 10}, {0, 10}, 200), quad, false, half,
         PixelBox{0, 0, 10, 10}},
        {"a too faint square", corners({0, 0}, {10, 0}, {10, 10}, {0, 10}, 100), quad, false, half,
         std::nullopt},
        {"inverted", square, quad, false, {true, 1.f}, std::nullopt},
        {"turned", corners({5, 0}, {10, 5}, {5, 10}, {0, 5}), quad, false, shape, std::nullopt},
        {"two triangles on one side", square, {0, 1, 2, 0, 1, 3}, false, shape, std::nullopt},
        {"the same triangle twice", square, {0, 1, 2, 0, 1, 2}, false, shape, std::nullopt},
        {"one triangle", square, {0, 1, 2}, false, shape, std::nullopt},
        {"a flat box", corners({0, 0}, {10, 0}, {10, 0}, {0, 0}), quad, false, shape, std::nullopt},
        {"an index out of range", square, {0, 1, 2, 0, 2, 4}, false, shape, std::nullopt},
        {"fractional edges, start and length cut down",
         corners({0.4f, 1.6f}, {2.6f, 1.6f}, {2.6f, 3.4f}, {0.4f, 3.4f}), quad, false, shape,
         PixelBox{0, 1, 2, 1}},
        {"a sliver still fills a pixel", corners({0.2f, 0.f}, {0.5f, 0.f}, {0.5f, 1.f}, {0.2f, 1.f}), quad,
         false, shape, PixelBox{0, 0, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::rectangleStencil(c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                                        int(c.indices.size()), c.textured, c.rule, kIdentity),
                  c.expected)
            << c.name;
}

TEST(StencilRect, MapsDesignPixelsToTheOutputWithYFlipped) {
    const auto box = corners({100.f, 200.f}, {300.f, 200.f}, {300.f, 600.f}, {100.f, 600.f});
    const int quad[] = {0, 1, 2, 0, 2, 3};
    std::optional<PixelBox> out =
        eng::rectangleStencil(box.data(), 4, quad, 6, false, {false, 1.f}, {{0.25f, 0.25f}, 320.f});
    EXPECT_EQ(out, (PixelBox{25, 170, 50, 100}));
}

TEST(StencilRect, IntersectionsOfBoxes) {
    EXPECT_EQ((PixelBox{0, 0, 10, 10}.intersect({5, 5, 10, 10})), (PixelBox{5, 5, 5, 5}));
    EXPECT_TRUE((PixelBox{0, 0, 10, 10}.intersect({10, 0, 5, 5})).empty());
    EXPECT_EQ((PixelBox{0, 0, 10, 10}.intersect({2, 3, 4, 5})), (PixelBox{2, 3, 4, 5}));
}

}  // namespace
