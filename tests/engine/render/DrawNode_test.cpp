/*
 * Checks the geometry a draw node builds up from its shape calls. Shapes append triangles to the
 * node until clear(), so the first tests follow the running triangle count, and the later ones
 * send the node to a recording renderer and inspect the vertices. Calling draw() directly uses the
 * transform given, while visit() also applies the node's own position.
 */
#include "engine/scene/DrawNode.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/RecordingRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Color4F;
using eng::Vec2;

constexpr Color4F kRed{1.f, 0.f, 0.f, 1.f};

class DrawNodeTest : public ogtest::EngineTest {
protected:
    eng::RefPtr<eng::DrawNode> node = eng::DrawNode::create();
};

// The counts are running totals: a circle of 12 segments gives 12 triangles, and a filled square
// is a fan of 4 - 2 = 2.
TEST_F(DrawNodeTest, ShapesAddTheTrianglesTheyNeed) {
    const Vec2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    node->drawSolidCircle({0, 0}, 5.f, kRed, 12);
    EXPECT_EQ(node->triangleCount(), 12u);
    node->drawSolidPoly(square, 4, kRed);
    EXPECT_EQ(node->triangleCount(), 14u);
    node->drawPolygon(square, 4, kRed, 1.f, kRed);  // fan 2 + border 2 per edge
    EXPECT_EQ(node->triangleCount(), 24u);
    // The rectangle is an outline: four edges at two triangles each, 24 + 8 = 32.
    node->drawRect({0, 0}, {5, 5}, kRed);
    EXPECT_EQ(node->triangleCount(), 32u);
    node->clear();
    EXPECT_EQ(node->triangleCount(), 0u);
}

// Each rejected shape must add nothing at all, so one zero count at the end covers the whole run.
// The polygon with an infinite border loses its valid fill too.
TEST_F(DrawNodeTest, BadShapesAreLeftOut) {
    const Vec2 line[2] = {{0, 0}, {1, 1}};
    const Vec2 withNan[3] = {{0, 0}, {NAN, 1}, {1, 0}};
    const Vec2 triangle[3] = {{0, 0}, {1, 0}, {0, 1}};
    node->drawSolidCircle({0, 0}, 0.f, kRed);
    node->drawSolidCircle({0, 0}, NAN, kRed);
    node->drawSolidCircle({INFINITY, 0}, 3.f, kRed);
    node->drawSegment({0, 0}, {1, 1}, -1.f, kRed);
    node->drawSolidPoly(line, 2, kRed);
    node->drawSolidPoly(withNan, 3, kRed);
    node->drawSolidPoly(nullptr, 3, kRed);
    node->drawPolygon(triangle, 3, kRed, INFINITY, kRed);
    EXPECT_EQ(node->triangleCount(), 0u);
    node->drawSolidCircle({0, 0}, 1.f, kRed, 0);  // raised to 3 segments
    EXPECT_EQ(node->triangleCount(), 3u);
}

TEST_F(DrawNodeTest, SegmentCoversItsThicknessWithRoundEnds) {
    // The thickness is a radius: 5 reaches 5 to either side of the line and 5 beyond both ends, so
    // x runs from -5 to 105.
    node->drawSegment({0, 0}, {100, 0}, 5.f, kRed);
    ogtest::RecordingRenderer recorder;
    node->draw(recorder, eng::AffineTransform::identity());
    ASSERT_EQ(recorder.draws.size(), 1u);
    // The bounds start far outside the shape, so the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : recorder.draws[0].vertices) {
        minX = std::min(minX, v.pos.x);
        maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y);
        maxY = std::max(maxY, v.pos.y);
    }
    EXPECT_NEAR(minX, -5.f, 1e-4f);
    EXPECT_NEAR(maxX, 105.f, 1e-4f);
    EXPECT_NEAR(minY, -5.f, 1e-4f);
    EXPECT_NEAR(maxY, 5.f, 1e-4f);
}

TEST_F(DrawNodeTest, DrawsInWorldSpaceTintedByDisplayedValues) {
    node->drawDot({10, 20}, 2.f, Color4F{1.f, 1.f, 1.f, 1.f});
    node->setColor({255, 0, 0});
    // The white dot takes on the node's colour, and opacity 51 becomes the vertex alpha.
    node->setOpacity(51);
    node->setPosition(100.f, 200.f);
    ogtest::RecordingRenderer recorder;
    node->visit(recorder, eng::AffineTransform::identity());
    ASSERT_EQ(recorder.draws.size(), 1u);
    // Vertex 0 of a dot is its centre, here (10, 20) moved by the node's position (100, 200).
    const auto& centre = recorder.draws[0].vertices[0];
    EXPECT_EQ(centre.pos, (Vec2{110.f, 220.f}));
    EXPECT_EQ(centre.color, (eng::Color4B{255, 0, 0, 51}));
    EXPECT_EQ(recorder.draws[0].texture, nullptr);
}

TEST_F(DrawNodeTest, EmptyNodeDrawsNothing) {
    ogtest::RecordingRenderer recorder;
    node->draw(recorder, eng::AffineTransform::identity());
    EXPECT_TRUE(recorder.draws.empty());
}

}  // namespace
