// Flight on the play screen: r = 720 / 22, top line 0.90625 * 1280 - r,
// floor line 0.1875 * 1280 = 240.
#include "BubbleFixture.h"

namespace bubbletest {
namespace {

using namespace BubbleNum;

// 720 / 22 = 32.73. A bubble touches the left wall when its centre is at this x.
constexpr float kR = kW / 22.f;

class FlightTest : public BubbleTest {
protected:
    // A launcher bubble of that kind on the screen, flying from `from`.
    eng::RefPtr<Bubble> launch(int kind, eng::Vec2 from, eng::Vec2 direction) {
        eng::RefPtr<Bubble> b = Bubble::create(BallObj(kind, 0, 0, 0, 0));
        scene_->addChild(b);
        b->setPosition(from);
        b->scheduleUpdate();
        b->shoot(direction);
        return b;
    }
};

TEST_F(FlightTest, ShotAlwaysLeavesUpward) {
    // A downward direction is turned round as a whole, not just in y: (0.6, -0.8) becomes (-0.6,
    // 0.8), so the shot stays on the same line.
    eng::RefPtr<Bubble> b = launch(Red, {360.f, 420.f}, {0.6f, -0.8f});
    EXPECT_TRUE(b->moving);
    EXPECT_EQ(b->velocity, (eng::Vec2{-0.6f, 0.8f}));
    EXPECT_EQ(b->startPos, (eng::Vec2{360.f, 420.f}));
}

TEST_F(FlightTest, MovesItsStepsEachFrame) {
    eng::RefPtr<Bubble> b = launch(Red, {360.f, 420.f}, {0.f, 1.f});
    frames(2);
    // A frame makes 41 steps of one unit, so two frames reach 420 + 82 = 502, with prevPos one
    // step behind at 501.
    EXPECT_FLOAT_EQ(b->getPositionY(), 420.f + 2 * 41);
    EXPECT_FLOAT_EQ(b->prevPos.y, 420.f + 2 * 41 - 1);
}

TEST_F(FlightTest, SideWallReflectsWithItsSound) {
    BubbleHost::install(&host_);
    // The wall is 3 units away, well within the 41 steps of one frame. The bounce happens
    // mid-frame and startPos moves to the point of contact, x = kR. An ordinary bubble keeps its
    // life.
    eng::RefPtr<Bubble> b = launch(Red, {kR + 3.f, 420.f}, {-1.f, 0.f});
    frames(1);
    EXPECT_EQ(b->velocity, (eng::Vec2{1.f, 0.f}));
    EXPECT_EQ(host_.wallSounds, std::vector<int>{1});
    EXPECT_NEAR(b->startPos.x, kR, 1e-3f);
    EXPECT_EQ(b->lives, 1);
}

TEST_F(FlightTest, ShotBelowTheFloorIsLost) {
    eng::RefPtr<Bubble> b = launch(Red, {360.f, 240.f + kR + 2.f}, {0.f, 1.f});
    // Set directly, because shoot() would turn a downward direction upward. The start lies only 2
    // units above the point where the bubble rests on the floor line.
    b->velocity = {0.f, -1.f};
    frames(1);
    EXPECT_FALSE(b->moving);
    EXPECT_EQ(b->lives, 0);
    frames(10);
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(FlightTest, WheelShotBouncesOffTheTop) {
    float top = 0.90625f * 1280.f - kR;
    // top is 1160 - 32.73 = 1127.27, so the start is at 1159, one step short of 1160. With
    // bounceTop set, the shot turns back there and keeps flying.
    eng::RefPtr<Bubble> b = launch(Red, {360.f, top + kR - 1.f}, {0.f, 1.f});
    b->bounceTop = true;
    frames(1);
    EXPECT_EQ(b->velocity, (eng::Vec2{0.f, -1.f}));
    EXPECT_TRUE(b->moving);
}

TEST_F(FlightTest, FireBallLosesALifePerWallAndDiesAtTheTop) {
    BubbleHost::install(&host_);
    eng::RefPtr<Bubble> b = launch(Fire, {kR + 2.f, 420.f}, {-1.f, 0.f});
    // The rotation is 90 minus the flight angle in degrees: flying left (180) gives -90, and after
    // the bounce, flying right (0) gives 90.
    EXPECT_FLOAT_EQ(b->getRotation(), 90.f - 180.f);
    frames(1);
    EXPECT_EQ(host_.trails, 1);
    EXPECT_EQ(b->lives, 1);
    EXPECT_FLOAT_EQ(b->getRotation(), 90.f);

    float top = 0.90625f * 1280.f - kR;
    // The second leg starts from a fresh position with the one life left. The top takes that life,
    // and the frame in which the ball dies adds no trail, so the count stays at 1.
    b->setPosition({360.f, top + kR - 1.f});
    b->velocity = {0.f, 1.f};
    frames(1);
    EXPECT_EQ(b->lives, 0);
    EXPECT_FALSE(b->moving);
    EXPECT_EQ(host_.trails, 1);
}

TEST_F(FlightTest, StoppedShotStaysPut) {
    eng::RefPtr<Bubble> b = launch(Red, {360.f, 420.f}, {0.f, 1.f});
    b->stop_shoot();
    frames(3);
    EXPECT_FALSE(b->moving);
    EXPECT_FLOAT_EQ(b->getPositionY(), 420.f);
}

}  // namespace
}  // namespace bubbletest
