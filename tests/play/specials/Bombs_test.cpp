// Bombs: a landing beside one, an area pop reaching one and a cut each set
// it off with its sound and its ring pop; bombs in a ring go off in turn.
#include "play/specials/SpecialsFixture.h"

using BombsTest = SpecialsTest;

TEST_F(BombsTest, ALandingBesideABombTakesItsRingAndSetsOffTheBombInIt) {
    GameScene& play = ready(301);
    shoot(play, kNoMatch);
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(played(58), 2);
    // Both bombs, the shot and the first ring's (3,2) are gone ...
    for (CellKey gone : {CellKey{3, 3}, CellKey{2, 3}, CellKey{4, 3}, CellKey{3, 2}})
        EXPECT_FALSE(has(play, gone.col, gone.row)) << gone.col << "," << gone.row;
    // ... and (2,2), in the second bomb's ring only, with it; (2,1) above stays.
    EXPECT_FALSE(has(play, 2, 2));
    EXPECT_TRUE(has(play, 2, 1));
    EXPECT_TRUE(has(play, 5, 2));
    EXPECT_TRUE(play.matchState().hit);
}
