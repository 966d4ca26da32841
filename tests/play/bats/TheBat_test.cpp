// One bumper bat: points by level and streak, the hit and level-up
// animations and what shows while they play.
#include "play/bats/BatsFixture.h"

namespace {

// A new bat starts at level 0 and rises one level per uplevel call, so a level above kTopLevel
// cannot be reached this way. The bat is not put into a scene, so its clock moves by the update
// calls of the test.
eng::RefPtr<TheBat> batAtLevel(int level) {
    eng::RefPtr<TheBat> bat = TheBat::create();
    for (int n = 0; n < level; ++n) bat->uplevel();
    return bat;
}

// Which level figures show, by level.
std::vector<bool> figuresShown(const TheBat& bat) {
    std::vector<bool> shown;
    // The index in the result is the level, with the top level included, which makes three
    // entries.
    for (int level = 0; level <= TheBat::kTopLevel; ++level) shown.push_back(bat.figure(level)->isVisible());
    return shown;
}

}  // namespace

using TheBatTest = BatsTest;

TEST_F(TheBatTest, AFirstHitIsWorth25ThenTimesTheLevelSquaredPlusOne) {
    const std::vector<std::pair<int, int>> cases = {{0, 25}, {1, 50}, {2, 125}};
    for (const auto& [level, points] : cases) {
        eng::RefPtr<TheBat> bat = batAtLevel(level);
        ASSERT_EQ(bat->level(), level);
        // A whole second passes first, so the hit belongs to no earlier streak and pays the plain
        // amount: 25 * (2 * 2 + 1) = 125 at level 2.
        bat->update(1.f);
        EXPECT_EQ(bat->collide(), points) << "level " << level;
        EXPECT_EQ(bat->hitStreak(), 1);
    }
}

TEST_F(TheBatTest, HitsWithinAThirdOfASecondBuildAStreakThatLapses) {
    eng::RefPtr<TheBat> bat = batAtLevel(1);
    // Level 1 pays 50 times the streak. After 0.2 s the second hit pays 100, and 0.5 s drops the
    // streak back to one. The last two pairs close in on the limit: 0.29 s still continues the
    // streak, 0.3 s already ends it.
    const std::vector<std::pair<float, int>> hits = {
        {1.f, 50}, {0.2f, 100}, {0.5f, 50}, {0.29f, 100}, {0.3f, 50}};
    for (const auto& [wait, points] : hits) {
        bat->update(wait);
        EXPECT_EQ(bat->collide(), points) << "after " << wait << " s";
        // The hit itself sets the clock back to zero, so each wait is measured from the hit before
        // it.
        EXPECT_EQ(bat->timeSinceHit(), 0.f);
    }
}

TEST_F(TheBatTest, TheStreakStopsAtEleven) {
    eng::RefPtr<TheBat> bat = batAtLevel(0);
    bat->update(1.f);
    std::vector<int> points;
    // Hits 0.1 s apart stay inside the streak. Hit n pays 25 * n up to 11 * 25 = 275, and hits 12
    // to 14 pay the same 275.
    for (int n = 0; n < 14; ++n) {
        points.push_back(bat->collide());
        bat->update(0.1f);
    }
    const std::vector<int> expected = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 275, 275, 275};
    EXPECT_EQ(points, expected);
}

TEST_F(TheBatTest, AHitShowsTheEffectUntilItsMovementEnds) {
    GameScene& play = open(kOnlyCarrier);
    TheBat& bat = *bats(play).activeBats().front();
    // The bat must be running in the scene, or the frames below would not move its animation on.
    ASSERT_TRUE(bat.isRunning());
    EXPECT_EQ(figuresShown(bat), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(bat.effect()->isVisible());

    bat.collide();
    // hittable reports the animation and does not block collide, as the second hit below still
    // scores.
    EXPECT_FALSE(bat.hittable());
    EXPECT_TRUE(bat.effect()->isVisible());
    EXPECT_EQ(bat.effect()->getAnimation()->getCurrentMovementID(), "shouji_lanse");
    EXPECT_EQ(figuresShown(bat), (std::vector<bool>{false, false, false}));
    // A hit during the animation scores but does not start it again.
    frames(5);
    const double frame = bat.effect()->getAnimation()->getCurrentFrame();
    // Five frames are 0.125 s, inside the streak, so the second hit at level 0 pays 2 * 25.
    EXPECT_EQ(bat.collide(), 50);
    // A restart would have set the movement back to its beginning, so an unchanged frame shows
    // that it was left alone.
    EXPECT_EQ(bat.effect()->getAnimation()->getCurrentFrame(), frame);

    // With the five above this makes 25 frames, or 0.625 s, by which time the movement has ended
    // and the figure is back.
    frames(20);
    EXPECT_TRUE(bat.hittable());
    EXPECT_FALSE(bat.effect()->isVisible());
    EXPECT_EQ(figuresShown(bat), (std::vector<bool>{true, false, false}));
}

TEST_F(TheBatTest, ALevelUpPlaysItsColourChangeThenShowsTheNewFigure) {
    GameScene& play = open(kOnlyCarrier);
    TheBat& bat = *bats(play).activeBats().front();
    // Each pair holds the level reached and the movement that leads to it. The order is fixed,
    // since the same bat climbs from one step to the next.
    const std::vector<std::pair<int, const char*>> steps = {{1, "bianse_lan_lv"}, {2, "bianse_lv_jin"}};
    for (const auto& [level, movement] : steps) {
        bat.uplevel();
        EXPECT_EQ(bat.level(), level);
        EXPECT_EQ(bat.effect()->getAnimation()->getCurrentMovementID(), movement);
        EXPECT_EQ(figuresShown(bat), (std::vector<bool>{false, false, false}));
        // 35 frames, or 0.875 s, outlast the colour change; until it ends no figure shows.
        frames(35);
        std::vector<bool> expected(3, false);
        // The figure's index is the level, so level 1 expects {false, true, false}.
        expected[size_t(level)] = true;
        EXPECT_EQ(figuresShown(bat), expected);
        EXPECT_FALSE(bat.effect()->isVisible());
    }
    // At the top level a further call changes nothing and starts no effect.
    bat.uplevel();
    EXPECT_EQ(bat.level(), TheBat::kTopLevel);
    EXPECT_FALSE(bat.effect()->isVisible());
}
