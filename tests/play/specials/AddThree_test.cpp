// Add-three: a landing beside it sends three shots into the launcher from
// where it stood, and they never offer a colour gone from the board.
#include "play/specials/SpecialsFixture.h"

using AddThreeTest = SpecialsTest;

TEST_F(AddThreeTest, ALandingBesideItAddsThreeShots) {
    GameScene& play = ready(305);
    const int shots = play.launcher().shotCount;
    shoot(play, kNoMatch);
    ASSERT_TRUE(settle(play));
    EXPECT_FALSE(has(play, 3, 3));
    EXPECT_TRUE(play.isAddingShots());
    frames(80);
    EXPECT_FALSE(play.isAddingShots());
    EXPECT_EQ(play.launcher().shotCount, shots - 1 + 3);
    EXPECT_EQ(play.launcher().queue.size(), size_t(shots - 1 + 3));
    EXPECT_EQ(played(46), 1);
}

TEST_F(AddThreeTest, TheAddedShotsOfTheLastShotTakeColoursStillOnTheBoard) {
    // A single shot; it pops column 5 beside the add-three bubble.
    GameScene& play = ready(20);
    ASSERT_EQ(play.launcher().queue.size(), 1u);
    const int red = kindAt(play, 3, 0);
    shoot(play, kindAt(play, 5, 2));
    ASSERT_TRUE(settle(play));
    frames(80);
    ASSERT_EQ(play.launcher().queue.size(), 3u);
    // Only column 3's colour is left.
    for (const auto& b : play.launcher().queue) EXPECT_EQ(b->kind, red);
}
