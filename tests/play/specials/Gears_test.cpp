// Gears: after a shot each gear turns its teeth 60 degrees with its sound
// and moves the bubbles of its ring one place on; big bubbles, bubbles
// beside another big one and bubbles blocked ahead stay.
#include "play/specials/SpecialsFixture.h"
#include "src/play/specials/GearTurn.h"

using GearsTest = SpecialsTest;

TEST_F(GearsTest, ATurnMovesTheRingAndSparesBigBubbles) {
    GameScene& play = ready(311);
    eng::RefPtr<Bubble> gear(at(play, 8, 1));
    eng::RefPtr<Bubble> other(at(play, 9, 0));
    eng::RefPtr<Bubble> free(at(play, 7, 1));
    eng::RefPtr<Bubble> besideBig(at(play, 8, 0));
    eng::RefPtr<Bubble> blocked(at(play, 10, 0));
    shoot(play, kNoMatch);
    ASSERT_TRUE(settle(play));
    EXPECT_EQ(played(GearTurn::kTurnSound), 1);
    // (7,1) is ring place 2 of the gear at (8,1); it moves on to place 3, (8,2).
    EXPECT_EQ(at(play, 8, 2), free.get());
    EXPECT_FALSE(has(play, 7, 1));
    EXPECT_EQ(CellKey::of(free->get_m_pos()), (CellKey{8, 2}));
    // Beside the second gear (8,0) stays; (10,0) would go into the ceiling row.
    EXPECT_EQ(at(play, 8, 0), besideBig.get());
    EXPECT_EQ(at(play, 10, 0), blocked.get());
    // Gears never move; their teeth have turned a sixth.
    EXPECT_EQ(at(play, 8, 1), gear.get());
    EXPECT_EQ(at(play, 9, 0), other.get());
    frames(12);
    for (const auto& g : {gear, other}) {
        EXPECT_FLOAT_EQ(g->gearAngle, GearTurn::kTurnDegrees);
        EXPECT_FLOAT_EQ(g->getChildByName("chulun_waiq")->getRotation(), GearTurn::kTurnDegrees);
    }
}

TEST_F(GearsTest, AGearBesideAGearThatLeftDies) {
    GameScene& play = ready(311);
    eng::RefPtr<Bubble> gear(at(play, 8, 1));
    // A pop around (10,0) takes the second gear off the board; the first,
    // which has it in its ring, goes with it.
    play.pop_round(at(play, 10, 0));
    play.Check_m_erasr_vt();
    EXPECT_FALSE(has(play, 9, 0));
    play.Mouse_rotary(true);
    EXPECT_FALSE(has(play, 8, 1));
    EXPECT_EQ(gear->lives, 0);
    EXPECT_TRUE(play.board().gears.empty());
}
