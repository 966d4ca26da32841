// Detached bubbles: the walk from the anchors, the fall queue poured into the
// physics lowest rows first, and the whole-row operations.
#include "play/match/MatchFixture.h"
#include "src/play/rules/GameBox2dNode.h"

namespace {

// Runs the passes that follow a shot on small boards and inspects the board and the drop state
// after them. check_Drops moves the bubbles without a hold from the board to fallQueue,
// Unite_Fall_ball hands them to the physics in batches, and AfterUnite_Fall_ball ends the drop.
// endOfShot removes popped bubbles before that walk, since they keep their cells until then and
// could still hold others. rowOf returns -100 for a node that is not a bubble, so a wrong node
// fails the row comparison.
int rowOf(const eng::Node* node) {
    const auto* b = dynamic_cast<const Bubble*>(node);
    return b ? CellKey::of(b->get_m_pos()).row : -100;
}

// Starts at from, the count taken before a call, so the result holds just the batch which that
// call added.
std::vector<int> fallingRows(const GameBox2dNode& physics, size_t from) {
    std::vector<int> rows;
    for (size_t i = from; i < physics.fallingCount(); ++i)
        rows.push_back(rowOf(physics.fallingAt(i).node.get()));
    return rows;
}

// The ceiling has bubbles of its own in the map, so an otherwise empty board still has entries.
size_t nonCeilingCells(const BubbleMap& map) {
    return size_t(std::count_if(map.begin(), map.end(),
                                [](const auto& entry) { return entry.second->kind != BubbleNum::Ceiling; }));
}

}  // namespace

using DroppingTest = MatchTest;

TEST_F(DroppingTest, AClusterCutOffByAPopDropsInTheSamePass) {
    GameScene& play = board(2);
    // The intact board drops nothing, which shows that the twelve below come loose through the
    // pop.
    play.check_Drops();
    EXPECT_TRUE(play.dropState().fallQueue.empty());
    play.matchFrom(at(play, 3, 0));
    endOfShot(play);
    EXPECT_EQ(nonCeilingCells(play.board().map), 0u);
    ASSERT_EQ(play.dropState().fallQueue.size(), 12u);
    for (const auto& b : play.dropState().fallQueue) {
        EXPECT_EQ(b->kind, BubbleNum::Green);
        EXPECT_EQ(b->lives, 0);
    }
}

TEST_F(DroppingTest, TheFallQueueReachesThePhysicsFiveAFrameLowestRowsFirst) {
    GameScene& play = board(2);
    play.matchFrom(at(play, 3, 0));
    endOfShot(play);
    const GameBox2dNode& physics = *play.parts().physics;
    const size_t before = physics.fallingCount();
    // Rows count downwards, so 3 is the lowest. Four bubbles in each of rows 3, 2 and 1 make 12,
    // handed over as 5, 5 and 2.
    const std::vector<std::vector<int>> batches = {{3, 3, 3, 3, 2}, {2, 2, 2, 1, 1}, {1, 1}};
    for (const std::vector<int>& batch : batches) {
        size_t from = physics.fallingCount();
        play.Unite_Fall_ball();
        EXPECT_EQ(fallingRows(physics, from), batch);
        // Still set after the third call, which empties the queue; only the later
        // AfterUnite_Fall_ball call clears it.
        EXPECT_TRUE(play.dropState().dropping);
    }
    EXPECT_EQ(physics.fallingCount() - before, 12u);
    EXPECT_TRUE(play.dropState().fallQueue.empty());
    // Each one now falls on the play screen, where it was on the board.
    const eng::Node* first = physics.fallingAt(before).node.get();
    EXPECT_EQ(first->getParent(), &play);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getLocalZOrder(), 2);
    // Once the queue is empty the walk runs again and the flag clears.
    play.AfterUnite_Fall_ball();
    EXPECT_FALSE(play.dropState().dropping);
}

TEST_F(DroppingTest, BubblesHangingFromTheCeilingStayEvenThroughLava) {
    GameScene& play = board(11);
    const size_t cells = play.board().map.size();
    play.check_Drops();
    EXPECT_EQ(play.board().map.size(), cells);
    EXPECT_TRUE(play.dropState().fallQueue.empty());
    for (const auto& [key, b] : play.board().map) {
        EXPECT_FALSE(b->dropQueued);
        EXPECT_FALSE(b->dropDone);
    }
    // A short board is on screen from top to bottom.
    play.Check_CanSee_bubble_vt();
    // The ceiling cells count as visible too, since cells is the size of the whole map.
    EXPECT_EQ(play.dropState().visible.size(), cells);
}

TEST_F(DroppingTest, TheWheelKeepsWhatTouchesTheHubAndDropsTheRest) {
    GameScene& play = board(204);
    play.check_Drops();
    ASSERT_EQ(play.dropState().fallQueue.size(), 1u);
    // The file's cells count from the wheel's offset (5, 4).
    EXPECT_EQ(CellKey::of(play.dropState().fallQueue[0]->get_m_pos()), (CellKey{0, -2}));
    // A dropped bubble leaves the map as soon as it is queued, unlike a popped one, which waits
    // for the removal pass.
    EXPECT_EQ(at(play, 0, -2), nullptr);
    for (CellKey kept : {CellKey{0, 0}, CellKey{1, 0}, CellKey{-1, 0}})
        EXPECT_NE(at(play, kept.col, kept.row), nullptr);
}

TEST_F(DroppingTest, ABossHoldsItsNeighboursAndNeverDrops) {
    GameScene& play = board(205);
    play.check_Drops();
    ASSERT_EQ(play.dropState().fallQueue.size(), 1u);
    EXPECT_EQ(CellKey::of(play.dropState().fallQueue[0]->get_m_pos()), (CellKey{0, 6}));
    EXPECT_EQ(at(play, 4, 3)->kind, BubbleNum::BossPart);
    // This bubble is in the row after the boss part and stays, while the one at (0, 6) has nothing
    // to hold it.
    EXPECT_NE(at(play, 4, 4), nullptr);
    EXPECT_NE(at(play, 0, 0), nullptr);
}

TEST_F(DroppingTest, RowClearanceKeepsTheHubPopsTheRowAndExplodesTheBomb) {
    GameScene& play = board(206);
    // The references keep these bubbles alive after they leave the map, so their lives and delays
    // can still be read.
    std::vector<eng::RefPtr<Bubble>> row;
    for (int col : {-4, -1, 1, 2}) row.emplace_back(at(play, col, 0));
    eng::RefPtr<Bubble> bomb(at(play, -2, 0));
    play.clearOneFloor(0, false);
    endOfShot(play);
    ASSERT_NE(at(play, 0, 0), nullptr);
    EXPECT_EQ(at(play, 0, 0)->kind, BubbleNum::WheelHub);
    for (const auto& b : row) {
        EXPECT_EQ(b->lives, 0);
        EXPECT_FLOAT_EQ(b->popDelay, 1.4f);
    }
    EXPECT_EQ(bomb->lives, 0);
    EXPECT_EQ(played(58), 1);
    EXPECT_EQ(nonCeilingCells(play.board().map), 1u);
    EXPECT_GE(play.scoreState().score, 4 * 5);
}

TEST_F(DroppingTest, DroppingTheTopRowBringsTheWholeBoardDown) {
    GameScene& play = board(2);
    play.dropOneFloor(0);
    endOfShot(play);
    EXPECT_EQ(nonCeilingCells(play.board().map), 0u);
    // With no other kind left, these 13 are all ceiling bubbles.
    EXPECT_EQ(play.board().map.size(), 13u);
    // The same board queues 12 after the pop from (3, 0). Here the top row falls instead of
    // popping, so it is queued as well.
    EXPECT_EQ(play.dropState().fallQueue.size(), 16u);
}

TEST_F(DroppingTest, ACutLooseCarrierLeavesWithItsBatAndACutLooseBombExplodes) {
    GameScene& play = board(34);
    Bubble* carrier = at(play, 7, 1);
    // Out of the reds' group whatever colour it drew (a kind change would
    // also take its bat).
    carrier->kind = BubbleNum::Yellow;
    ASSERT_EQ(carrier->overlay, 2);
    eng::RefPtr<Bubble> bomb(at(play, 8, 1));
    play.matchFrom(at(play, 10, 0));
    endOfShot(play);
    // A carrier goes to its own list rather than fallQueue and keeps its life, where an ordinary
    // dropped bubble is left with 0.
    ASSERT_EQ(play.dropState().carriers.size(), 1u);
    EXPECT_EQ(play.dropState().carriers[0].get(), carrier);
    EXPECT_EQ(carrier->lives, 1);
    EXPECT_EQ(bomb->lives, 0);
    EXPECT_EQ(played(58), 1);
    ASSERT_EQ(play.dropState().fallQueue.size(), 1u);
    EXPECT_EQ(play.dropState().fallQueue[0]->kind, BubbleNum::Green);
    EXPECT_EQ(nonCeilingCells(play.board().map), 2u);
}

TEST_F(DroppingTest, TheBossShakesLooseItsNeighboursUnlessTheShotIsARainbow) {
    GameScene& play = board(34);
    const auto& queue = play.launcher().queue;
    ASSERT_FALSE(queue.empty());
    // drop_round takes the shot's kind from the front of the launcher queue, so the test changes
    // that bubble between two otherwise equal calls.
    queue.front()->change_type(BubbleNum::Rainbow);
    play.drop_round(at(play, 8, 0));
    EXPECT_TRUE(play.matchState().erase.empty());
    EXPECT_EQ(at(play, 7, 1)->lives, 1);

    queue.front()->change_type(BubbleNum::Blue);
    play.drop_round(at(play, 8, 0));
    EXPECT_EQ(at(play, 7, 1)->lives, 0);
    // The removal pass has not run, so the cells are still listed. Others may be listed beside
    // these two.
    std::vector<CellKey> listed = cellsOf(play.matchState().erase);
    for (CellKey cell : {CellKey{7, 1}, CellKey{8, 1}})
        EXPECT_NE(std::find(listed.begin(), listed.end(), cell), listed.end()) << cell.col;
}
