// The path walk as plain geometry: wall bounces, the wheel's single top
// bounce and the stop below the launcher.
#include <gtest/gtest.h>

#include "src/play/scene/lineNode.h"

namespace {

constexpr float kW = 720.f;
constexpr float kH = 1280.f;

AimPath emptyBoard(eng::Vec2 dir, bool wheel) {
    AimPath path;
    path.start = {360.f, 420.f};
    path.dir = dir.normalized();
    path.width = kW;
    path.height = kH;
    path.wheel = wheel;
    return path;
}

}  // namespace

TEST(AimWalk, BouncesBetweenTheSideWallsWithoutLeavingThem) {
    const AimWalk walk = lineNode::walk(emptyBoard({-1.f, 0.3f}, false));
    EXPECT_GE(walk.bounces, 2);
    for (const AimWalk::Dot& d : walk.dots) {
        EXPECT_GE(d.at.x, kW / 22.f - 1.f);
        EXPECT_LE(d.at.x, kW - kW / 22.f + 1.f);
    }
    EXPECT_EQ(walk.target, nullptr);
}

TEST(AimWalk, DotsFallOnEveryThirdAdvance) {
    const AimWalk walk = lineNode::walk(emptyBoard({0.f, 1.f}, false));
    ASSERT_GE(walk.dots.size(), 2u);
    EXPECT_FLOAT_EQ(walk.dots[0].at.y, 420.f + 4 * lineNode::kStep);
    EXPECT_FLOAT_EQ(walk.dots[1].at.y - walk.dots[0].at.y, 3.f * lineNode::kStep);
}

TEST(AimWalk, OnTheWheelTheTopTurnsTheLineBackOnce) {
    const AimWalk walk = lineNode::walk(emptyBoard({0.f, 1.f}, true));
    EXPECT_EQ(walk.bounces, 1);
    EXPECT_LT(walk.end.y, 0.234375f * kH);
}

TEST(AimWalk, OnTheWheelALineTurnedAlongTheTopStopsThere) {
    // Heading up-right more sideways than up, the top bounce only mirrors
    // the sideways part, so the line meets the top a second time and stops.
    const AimWalk walk = lineNode::walk(emptyBoard({0.3f, 0.2f}, true));
    EXPECT_GE(walk.end.y, 0.90625f * kH - kW / 22.f);
    EXPECT_GE(walk.bounces, 2);
}
