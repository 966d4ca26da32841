// Where a touch aims from: direct aim above the launcher, pull-back aim from
// below, the band around the launcher and the swap hint where it does not.
#include <cmath>

#include "play/aim/AimFixture.h"

namespace {

struct DirectionCase {
    const char* name;
    eng::Vec2 touch;  // relative to the launcher point; y below 360 pulls back
    bool above;
    eng::Vec2 shot;
};

class AimDirectionTest : public AimTest, public ::testing::WithParamInterface<DirectionCase> {};

// Each component of a unit vector at 45 degrees, about 0.7071.
const float kHalf = std::sqrt(0.5f);

}  // namespace

// The shot direction has length one however far away the finger is. A touch at {200, 200} gives
// {0.7071, 0.7071}, and a pull-back to {-200, -200} is turned round and gives the same shot.
TEST_P(AimDirectionTest, ShotFliesTowardOrAwayFromTheFinger) {
    const DirectionCase& c = GetParam();
    GameScene& play = ready();
    const eng::Vec2 lp = play.launcherPoint();
    began(play, lp + c.touch);
    const AimState& aim = play.aimState();
    EXPECT_EQ(aim.aimAbove, c.above);
    EXPECT_NEAR(play.shotDirection().x, c.shot.x, 1e-4f);
    EXPECT_NEAR(play.shotDirection().y, c.shot.y, 1e-4f);
    // The halo points along the shot, whichever way the finger went.
    const float expected = 90.f - std::atan2(c.shot.y, c.shot.x) * 180.f / float(M_PI);
    // Rotation runs clockwise from straight up, while atan2 runs anticlockwise from the right,
    // hence the 90 minus. For UpLeft atan2 gives 135 degrees, so -45 is expected. fmod keeps the
    // sign of its input, so 720 is added first: 675 becomes 315, and a halo stored as -45 or as
    // 315 compares equal.
    EXPECT_NEAR(std::fmod(play.parts().halo->getRotation() + 720.f, 360.f),
                std::fmod(expected + 720.f, 360.f), 1e-3f);
    EXPECT_TRUE(play.parts().halo->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Touches, AimDirectionTest,
    ::testing::Values(DirectionCase{"StraightUp", {0.f, 300.f}, true, {0.f, 1.f}},
                      DirectionCase{"UpRight", {200.f, 200.f}, true, {kHalf, kHalf}},
                      DirectionCase{"UpLeft", {-300.f, 300.f}, true, {-kHalf, kHalf}},
                      DirectionCase{"PullBackDownLeft", {-200.f, -200.f}, false, {kHalf, kHalf}},
                      DirectionCase{"PullBackStraightDown", {0.f, -300.f}, false, {0.f, 1.f}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct BandCase {
    const char* name;
    float above;  // pixels above the launcher point
    bool aims;
};

class AimBandTest : public AimTest, public ::testing::WithParamInterface<BandCase> {};

}  // namespace

TEST_P(AimBandTest, ATouchAimsOnlyBeyondTheBand) {
    const BandCase& c = GetParam();
    GameScene& play = ready();
    const eng::Vec2 lp = play.launcherPoint();
    // The touch lies 100 pixels to the side, yet the Level case does not aim: the band is measured
    // by height alone, not by distance from the launcher.
    began(play, {lp.x + 100.f, lp.y + c.above});
    EXPECT_EQ(aimLine(play).shown, c.aims);
    // A touch rejected by the band is not counted, so it cannot pass for a finger that is aiming.
    EXPECT_EQ(play.aimState().touchCount, c.aims ? 1 : 0);
}

// The upper edge belongs to the aiming side: 50 pixels aim and 49 do not. The last case lies far
// enough down to aim by pulling back.
INSTANTIATE_TEST_SUITE_P(Band, AimBandTest,
                         ::testing::Values(BandCase{"FiftyAbove", 50.f, true},
                                           BandCase{"FortyNineAbove", 49.f, false},
                                           BandCase{"Level", 0.f, false}, BandCase{"FarBelow", -400.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimTest, ATouchOnTheSwapHintDoesNotAim) {
    GameScene& play = ready();
    const eng::Rect box = swapHintBox(play);
    // The box's lowest point lies beyond the pull-back band, so only the box
    // keeps it from aiming.
    const eng::Vec2 inside{box.midX(), box.minY() + 1.f};
    // One pixel left of the box at the same height, so the box is the only difference between the
    // two touches.
    const eng::Vec2 beside{box.minX() - 1.f, inside.y};
    ASSERT_LE(inside.y, play.launcherPoint().y - 50.f);
    // The second limit is a fixed screen height, 0.28125 of 1280, which is 360. Both asserts keep
    // the touch low enough to aim if the hint were not there.
    ASSERT_LE(inside.y, 0.28125f * 1280.f);
    began(play, beside);
    EXPECT_TRUE(aimLine(play).shown);
    // Ending at the launcher point cancels the aim, so the next touch starts with a count of zero
    // and no shot in flight.
    ended(play, play.launcherPoint());
    began(play, inside);
    EXPECT_FALSE(aimLine(play).shown);
    EXPECT_EQ(play.aimState().touchCount, 0);
}

TEST_F(AimTest, ReleaseBeyondTheBandFires) {
    GameScene& play = ready();
    const eng::Vec2 p = play.launcherPoint() + eng::Vec2{0.f, 300.f};
    began(play, p);
    ended(play, p);
    EXPECT_TRUE(play.frameState().shotInFlight);
    EXPECT_FALSE(aimLine(play).shown);
    EXPECT_FALSE(play.parts().halo->isVisible());
}

TEST_F(AimTest, ReleaseBackInTheBandCancelsTheShot) {
    GameScene& play = ready();
    const eng::Vec2 lp = play.launcherPoint();
    began(play, lp + eng::Vec2{0.f, 300.f});
    moved(play, lp + eng::Vec2{0.f, 20.f});
    // The place of the release decides, not the place where the touch began: 20 pixels above the
    // launcher is inside the band. The count is still cleared, as it is after a shot.
    ended(play, lp + eng::Vec2{0.f, 20.f});
    EXPECT_FALSE(play.frameState().shotInFlight);
    EXPECT_FALSE(aimLine(play).shown);
    EXPECT_EQ(play.aimState().touchCount, 0);
}

TEST_F(AimTest, ASecondFingerKeepsTheReleaseFromFiring) {
    GameScene& play = ready();
    const eng::Vec2 p = play.launcherPoint() + eng::Vec2{0.f, 300.f};
    began(play, p);
    // The second touch would aim well enough by itself; it is the count of two that holds the shot
    // back.
    began(play, p + eng::Vec2{50.f, 0.f});
    EXPECT_EQ(play.aimState().touchCount, 2);
    ended(play, p);
    EXPECT_FALSE(play.frameState().shotInFlight);
    // A single release clears the count to zero rather than taking one off, so the finger still
    // down is forgotten as well.
    EXPECT_EQ(play.aimState().touchCount, 0);
}

TEST_F(AimTest, NoAimBeforeInputOpens) {
    // Uses start() instead of ready(), which would wait for input; ten frames leave the screen
    // still opening.
    GameScene& play = start(1);
    frames(10);
    began(play, play.launcherPoint() + eng::Vec2{0.f, 300.f});
    EXPECT_FALSE(aimLine(play).shown);
    EXPECT_EQ(play.aimState().touchCount, 0);
}
