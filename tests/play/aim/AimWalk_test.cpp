// The path walk as plain geometry: wall bounces, the wheel's single top
// bounce and the stop below the launcher.
#include <gtest/gtest.h>

#include "src/play/board/ShotRules.h"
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

// Where a wheel shot from the line's start along `dir` crosses `y` on its
// way down after the top, flown with the shot's own walls.
float shotCrossing(eng::Vec2 start, eng::Vec2 dir, float y) {
    const shotrules::FlightArea area = shotrules::flightArea(kW, kH, true, false);
    eng::Vec2 p = start;
    eng::Vec2 v = dir;
    bool down = false;
    for (int i = 0; i < 100000; ++i) {
        if (shotrules::wallAt(area, p, v) == shotrules::Wall::Top) down = true;
        if (down && p.y <= y) return p.x;
        p = p + v;
    }
    return -1.f;
}

TEST(AimWalk, OnTheWheelTheLineComesOffTheTopWhereTheShotDoes) {
    // More sideways than up, as steep, steeper, leftward, and off a side wall
    // first: the top turns only the upward part, for the line as for the shot.
    const eng::Vec2 dirs[] = {{0.3f, 0.2f}, {0.5f, 0.5f}, {0.2f, 0.7f}, {-0.6f, 0.4f}, {-0.8f, 0.3f}};
    for (eng::Vec2 dir : dirs) {
        const AimPath path = emptyBoard(dir, true);
        const AimWalk walk = lineNode::walk(path);
        EXPECT_GE(walk.bounces, 1) << dir.x << "," << dir.y;
        EXPECT_LT(walk.end.y, 0.234375f * kH);
        EXPECT_NEAR(walk.end.x, shotCrossing(path.start, path.dir, walk.end.y), 2.f) << dir.x << "," << dir.y;
    }
}
