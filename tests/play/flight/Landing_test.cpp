// Where a shot lands: the free neighbour of the bubble it met nearest to the
// point 40 px back along its path, with ties to the earlier neighbour; the
// ceiling; a shot slipping past the ceiling; side walls; clouds at landing.
#include <cmath>

#include "play/flight/FlightFixture.h"
#include "src/data/BallObj.h"

namespace {

eng::Vec2 unit(float x, float y) { return eng::Vec2{x, y}.normalized(); }

}  // namespace

using LandingTest = FlightTest;

TEST_F(LandingTest, CellIsNearestToThePointBackAlongThePathNotToWhereTheShotStopped) {
    GameScene& play = ready(101);
    const Bubble& hit = *play.board().map.at({5, 2});
    eng::RefPtr<Bubble> shot = Bubble::create(BallObj(0, 0, 0, 0, 0));
    shot->velocity = unit(-1.f, 1.f);
    // Grazing the foot of the column from its lower left while flying up-left:
    // the stop is nearest (4, 1), the point 40 px back nearest (6, 2).
    const eng::Vec2 stop = CCCalculate::Enter_pos_Back_pos({5.f, 2.f}) + eng::Vec2{-15.f, 44.f};
    std::optional<eng::Vec2> cell = play.Straighten_pos(hit, *shot, stop + play.boardNode()->getPosition());
    ASSERT_TRUE(cell);
    EXPECT_EQ(CellKey::of(*cell), (CellKey{6, 2}));
}

TEST_F(LandingTest, EqualDistancesGoToTheEarlierNeighbour) {
    GameScene& play = ready(101);
    const Bubble& hit = *play.board().map.at({5, 2});
    eng::RefPtr<Bubble> shot = Bubble::create(BallObj(0, 0, 0, 0, 0));
    shot->velocity = {0.f, 1.f};
    // Straight below the foot, halfway between its lower neighbours: the
    // down-left one comes first in neighbour order.
    const eng::Vec2 left = CCCalculate::Enter_pos_Back_pos({4.f, 3.f});
    const eng::Vec2 right = CCCalculate::Enter_pos_Back_pos({5.f, 3.f});
    const eng::Vec2 node = play.boardNode()->getPosition();
    // The screen point whose point 40 px back is exactly as far from both.
    std::optional<eng::Vec2> tied;
    eng::Vec2 guess = (left + right) * 0.5f + eng::Vec2{0.f, 40.f} + node;
    for (int ulps = 0; ulps < 16 && !tied; ++ulps) {
        for (float toward : {-1e9f, 1e9f}) {
            eng::Vec2 s = guess;
            for (int k = 0; k < ulps; ++k) s.x = std::nextafter(s.x, toward);
            eng::Vec2 back = s - shot->velocity * 40.f - node;
            if (left.distance(back) == right.distance(back)) tied = s;
        }
    }
    ASSERT_TRUE(tied);
    std::optional<eng::Vec2> cell = play.Straighten_pos(hit, *shot, *tied);
    ASSERT_TRUE(cell);
    EXPECT_EQ(CellKey::of(*cell), (CellKey{4, 3}));
}

TEST_F(LandingTest, ShotLandsNextToTheBubbleItsPathMet) {
    GameScene& play = ready(101);
    const size_t queued = play.launcher().queue.size();
    Bubble& shot = current(play);
    play.gamelayer_shoot(unit(0.03f, 1.f));
    EXPECT_TRUE(play.frameState().shotInFlight);
    ASSERT_TRUE(settle(play));
    // The column's foot (5, 2) was met on its lower right.
    EXPECT_EQ(cellOf(play, shot), (CellKey{5, 3}));
    EXPECT_EQ(shot.getParent(), play.boardNode());
    EXPECT_TRUE(shot.landed);
    EXPECT_FALSE(shot.moving);
    EXPECT_EQ(play.launcher().queue.size(), queued - 1);
    EXPECT_EQ(play.flightState().landingPos, CCCalculate::Enter_pos_Back_pos({5.f, 3.f}));
    // After the settle the shot rests on its cell.
    frames(12);
    EXPECT_EQ(shot.getPosition(), CCCalculate::Enter_pos_Back_pos({5.f, 3.f}));
}

TEST_F(LandingTest, ShotThroughAnOpenRoofLandsUnderTheCeilingCellItMet) {
    GameScene& play = ready(102);
    Bubble& shot = current(play);
    play.gamelayer_shoot(unit(0.03f, 1.f));
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(cellOf(play, shot), (CellKey{5, 0}));
}

TEST_F(LandingTest, ShotPastTheCeilingRowLandsAsIfTheCeilingHadStoppedIt) {
    GameScene& play = ready(102);
    Bubble& shot = current(play);
    play.gamelayer_shoot({0.f, 1.f});
    // Far above the ceiling, where no surface bubble is near.
    shot.setPosition({380.f, 1600.f});
    ASSERT_TRUE(settle(play, 5));
    EXPECT_EQ(cellOf(play, shot), (CellKey{5, 0}));
}

TEST_F(LandingTest, SideWallTurnsTheShotBackWithinAPixel) {
    GameScene& play = ready(101);
    Bubble& shot = current(play);
    const float r = 720.f / 22.f;
    play.gamelayer_shoot(unit(-0.6f, 0.8f));
    std::optional<eng::Vec2> bounce;
    for (int n = 0; n < 100 && play.frameState().shotInFlight; ++n) {
        frames(1);
        if (!bounce && shot.velocity.x > 0.f) bounce = shot.startPos;
    }
    // The bounce point is where the shot's edge first reached the wall.
    ASSERT_TRUE(bounce);
    EXPECT_GT(bounce->x, r - 1.f);
    EXPECT_LE(bounce->x, r);
    EXPECT_FALSE(play.frameState().shotInFlight);
    EXPECT_TRUE(cellOf(play, shot));
}

TEST_F(LandingTest, BubblesCloudedAtLandingAreRecordedBeforeTheCloudsBlowAway) {
    GameScene& play = ready(104);
    const Bubble& foot = *play.board().map.at({5, 2});
    ASSERT_NE(foot.getChildByName("yun"), nullptr);
    play.gamelayer_shoot(unit(0.03f, 1.f));
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(play.flightState().cloudedAtLanding, (std::set<CellKey>{{5, 2}}));
    EXPECT_EQ(foot.getChildByName("yun"), nullptr);
}
