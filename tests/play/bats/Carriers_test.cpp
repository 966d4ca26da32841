// Carrier bats: a bubble with a bat cut loose from the board is carried to a
// free cell next to it, or waits; after the goal, or when it pops, the bat
// lets go and flies off.
#include <cmath>

#include "play/bats/BatsFixture.h"
#include "src/play/board/CCCalculate.h"

namespace {

// Compares the raw pointer inside the queue's smart pointers, so it finds this very bubble and not
// another of the same colour or cell.
bool inFallQueue(const GameScene& play, const Bubble* b) {
    const auto& queue = play.dropState().fallQueue;
    return std::any_of(queue.begin(), queue.end(), [b](const auto& q) { return q.get() == b; });
}

// One occupied cell around the given one is enough; the cell itself is not looked up, so a free
// target can pass.
bool nextToBoard(const GameScene& play, eng::Vec2 cell) {
    for (eng::Vec2 n : CCCalculate::GetRoundPosVt(cell))
        if (play.board().map.count(CellKey::of(n))) return true;
    return false;
}

}  // namespace

using CarriersTest = BatsTest;

TEST_F(CarriersTest, ACarrierCutLooseFliesToAFreeCellNextToTheBoardAndJoinsIt) {
    GameScene& play = open(kCarrierAndRoom);
    // The reference keeps the bubble alive once the board map lets go of it, so the later checks
    // can still read it.
    eng::RefPtr<Bubble> carrier(at(play, 3, 1));
    ASSERT_TRUE(carrier && hasBat(*carrier));
    popTheReds(play);
    ASSERT_EQ(play.dropState().carriers.size(), 1u);
    // Cut loose, the carrier sits in the carriers list with one life left and is kept out of the
    // fall queue.
    EXPECT_EQ(carrier->lives, 1);
    EXPECT_FALSE(inFallQueue(play, carrier.get()));

    // This call picks the free cell: the carrier moves from the waiting list into targets, which
    // is keyed by the cell it flies to.
    play.Check_carrier_bats();
    EXPECT_TRUE(play.dropState().carriers.empty());
    EXPECT_TRUE(play.dropState().spawnCells.empty());
    ASSERT_EQ(play.batState().targets.size(), 1u);
    const CellKey target = play.batState().targets.begin()->first;
    EXPECT_EQ(play.batState().targets.begin()->second, carrier);
    // The bubble already reports the target as its own cell while the board map does not hold it
    // yet. During the flight the cell is taken through targets, which is why m_check_besideTarget
    // turns it down.
    EXPECT_EQ(CellKey::of(carrier->get_m_pos()), target);
    EXPECT_FALSE(play.board().map.count(target));
    EXPECT_FALSE(play.m_check_besideTarget(target.toCell()));
    EXPECT_TRUE(nextToBoard(play, target.toCell()));
    EXPECT_EQ(carrier->getLocalZOrder(), 100);
    EXPECT_EQ(played(44), 1);

    const eng::Vec2 goal = CCCalculate::Enter_pos_Back_pos(target.toCell());
    // The flight covers 300 units a second at 40 frames a second: 150 units take 150 / 300 * 40 =
    // 20 frames. Part frames round up, and two more frames leave time for the landing.
    const int flight = int(std::ceil(carrier->getPosition().distance(goal) / 300.f * 40.f));
    frames(flight + 2);
    ASSERT_TRUE(play.board().map.count(target));
    EXPECT_EQ(play.board().map.find(target)->second, carrier);
    // Exact equality is meant: the bubble must end on the cell's own position, not merely near it.
    EXPECT_EQ(carrier->getPosition(), goal);
    EXPECT_EQ(carrier->getLocalZOrder(), 1);
    EXPECT_TRUE(play.batState().targets.empty());
    EXPECT_TRUE(play.dropState().carriers.empty());
    ASSERT_TRUE(hasBat(*carrier));
    // The bat stays on the bubble after landing and is back in its "daiji" movement.
    EXPECT_EQ(static_cast<eng::Armature*>(carrier->getChildByName("Dragon"))
                  ->getAnimation()
                  ->getCurrentMovementID(),
              "daiji");
}

TEST_F(CarriersTest, ACarrierWithNoFreeCellWaits) {
    GameScene& play = open(kOnlyCarrier);
    eng::RefPtr<Bubble> carrier(at(play, 3, 1));
    ASSERT_TRUE(carrier);
    popTheReds(play);
    play.Check_carrier_bats();
    // Frames run after the explicit call, so the carrier must also stay in the list while the
    // per-frame rules go on.
    frames(10);
    ASSERT_EQ(play.dropState().carriers.size(), 1u);
    EXPECT_TRUE(play.batState().targets.empty());
    EXPECT_TRUE(hasBat(*carrier));
    EXPECT_FALSE(inFallQueue(play, carrier.get()));
    // A bat that lets go becomes a child of the play screen, so finding none there shows that it
    // still holds its bubble.
    EXPECT_FALSE(play.getChildByName("Dragon"));
}

TEST_F(CarriersTest, AtTheGoalAWaitingCarrierIsLetGoAndFalls) {
    GameScene& play = open(kGoalAtOnce);
    eng::RefPtr<Bubble> carrier(at(play, 3, 1));
    ASSERT_TRUE(carrier);
    popTheReds(play);
    play.Check_carrier_bats();
    ASSERT_EQ(play.dropState().carriers.size(), 1u);

    // The order matters: check_target sets goalReached, and Check_Flying_bat then empties the
    // waiting list and sends the bubble to the fall queue.
    play.check_target();
    ASSERT_TRUE(play.scoreState().goalReached);
    play.Check_Flying_bat();
    EXPECT_TRUE(play.dropState().carriers.empty());
    EXPECT_FALSE(hasBat(*carrier));
    EXPECT_TRUE(inFallQueue(play, carrier.get()));
    const eng::Node* away = play.getChildByName("Dragon");
    ASSERT_NE(away, nullptr);
    // The carrier's position is relative to the board node, and the freed bat hangs on the screen.
    // Adding the node's position gives the same point there, so the bat does not jump when it
    // changes parent.
    EXPECT_EQ(away->getPosition(), carrier->getPosition() + play.boardNode()->getPosition());
    EXPECT_EQ(away->getLocalZOrder(), 5);
    // Letting go is not a pop: the bubble falls and must not enter the erase list.
    EXPECT_TRUE(play.matchState().erase.empty());
}

TEST_F(CarriersTest, ACarrierCutLooseAfterTheGoalFallsLikeAnyOther) {
    GameScene& play = open(kGoalAtOnce);
    eng::RefPtr<Bubble> carrier(at(play, 3, 1));
    ASSERT_TRUE(carrier);
    // The goal's row drop cuts the carrier loose; from the next frame on
    // nothing is carried any more.
    play.check_target();
    // The rest relies on this flag, so the test stops here if the goal was not met.
    ASSERT_TRUE(play.scoreState().goalReached);
    frames(1);
    EXPECT_TRUE(play.dropState().carriers.empty());
    EXPECT_FALSE(hasBat(*carrier));
    EXPECT_FALSE(play.board().map.count({3, 1}));

    // This bubble is made by hand and passed straight to dropBall, so where it ends up depends on
    // the goal being reached and not on a cut on the board.
    eng::RefPtr<Bubble> late = Bubble::create(BallObj(BubbleNum::Blue, 2, 5, 4, 0));
    play.boardNode()->addChild(late);
    play.dropBall(late.get());
    EXPECT_TRUE(play.dropState().carriers.empty());
    EXPECT_TRUE(inFallQueue(play, late.get()));
}

TEST_F(CarriersTest, PoppingACarrierLetsItsBatFlyOff) {
    GameScene& play = open(kOnlyCarrier);
    eng::RefPtr<Bubble> carrier(at(play, 3, 1));
    ASSERT_TRUE(carrier && hasBat(*carrier));
    // Painted red, the carrier matches the three reds above it and pops with them instead of being
    // cut loose.
    carrier->kind = BubbleNum::Red;
    // Taken before the pop, as the point on the screen where the freed bat has to start.
    const eng::Vec2 screen = carrier->getPosition() + play.boardNode()->getPosition();
    popTheReds(play);
    EXPECT_FALSE(hasBat(*carrier));
    EXPECT_TRUE(play.dropState().carriers.empty());
    EXPECT_FALSE(play.board().map.count({3, 1}));
    const eng::Node* away = play.getChildByName("Dragon");
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->getPosition(), screen);
    // It flies a screen up and a screen aside, then is gone.
    frames(int(6.66f * 40.f) + 2);
    // 6.66 s at 40 frames a second is 266 whole frames, and two more let the removal happen.
    EXPECT_FALSE(play.getChildByName("Dragon"));
}
