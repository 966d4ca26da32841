// The group search after a landing and the pop: who joins, when a group
// pops, the sound, the pop wave's delays, the points and the removal pass.
#include <set>

#include "play/match/MatchFixture.h"

using MatchingTest = MatchTest;

TEST_F(MatchingTest, AShotBesideTwoOfItsColourPopsAllThree) {
    GameScene& play = board(1);
    play.matchFrom(at(play, 2, 0));
    for (int col : {0, 1, 2}) EXPECT_EQ(at(play, col, 0)->lives, 0) << col;
    // The neighbour just past the group is of another colour and keeps its life.
    EXPECT_EQ(at(play, 3, 0)->lives, 1);
    EXPECT_EQ(cellsOf(play.matchState().erase), (std::vector<CellKey>{{0, 0}, {1, 0}, {2, 0}}));
    // Members score 5, 15 and 25 in the order they are counted, 45 in all.
    EXPECT_EQ(play.scoreState().score, 5 + 15 + 25);
    // The sound goes by group size: these tests expect 17 for a pair, 18 for three or four and 19
    // for five.
    EXPECT_EQ(played(18), 1);
    // Popped bubbles keep their cells until the removal pass.
    EXPECT_NE(at(play, 0, 0), nullptr);
}

TEST_F(MatchingTest, TwoOfAColourDoNotPop) {
    GameScene& play = board(1);
    play.matchFrom(at(play, 5, 0));
    EXPECT_EQ(play.matchState().group.size(), 2u);
    EXPECT_EQ(at(play, 5, 0)->lives, 1);
    EXPECT_EQ(at(play, 6, 0)->lives, 1);
    EXPECT_TRUE(play.matchState().erase.empty());
    EXPECT_EQ(play.scoreState().score, 0);
    // The pair's sound plays even though nothing pops and no points are given.
    EXPECT_EQ(played(17), 1);
    // The marks of the search are clean again.
    for (const auto& b : play.matchState().examined) EXPECT_FALSE(b->visited);
}

// Each wave examines its frontier from the last bubble to the first; a bubble
// reached more than once stands where it was reached last. The left green
// is reached by the shot first and again by the green below the shot.
TEST_F(MatchingTest, ABubbleReachedAgainStandsWhereItWasReachedLast) {
    GameScene& play = board(2);
    play.matchFrom(at(play, 1, 1));
    std::vector<CellKey> order;
    for (const auto& b : play.matchState().group) order.push_back(CellKey::of(b->get_m_pos()));
    const std::vector<CellKey> expected{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {3, 2}, {0, 1},
                                        {1, 3}, {0, 2}, {0, 3}, {3, 1}, {2, 3}, {3, 3}};
    EXPECT_EQ(order, expected);
}

// 903 bubbles of one colour, as many as 30 x 30: each is examined, joins
// and pops once.
TEST_F(MatchingTest, AOneColourBoardIsOneGroupThatPopsEachBubbleOnce) {
    ogtest::searchTestDataThenGame({"play/match/one_colour", "play/scene/data"});
    GameScene& play = board(2);
    const int bubbles = 903;
    play.matchFrom(at(play, 5, 85));
    const MatchState& match = play.matchState();
    ASSERT_EQ(int(match.group.size()), bubbles);
    EXPECT_EQ(int(match.examined.size()), bubbles);
    std::set<const Bubble*> members;
    for (const auto& b : match.group) {
        members.insert(b.get());
        EXPECT_EQ(b->lives, 0);
    }
    EXPECT_EQ(int(members.size()), bubbles);
    std::vector<CellKey> erased = cellsOf(match.erase);
    EXPECT_EQ(int(erased.size()), bubbles);
    EXPECT_EQ(std::adjacent_find(erased.begin(), erased.end()), erased.end());
    EXPECT_EQ(play.scoreState().score, 5 * bubbles + 10 * bubbles * (bubbles - 1) / 2);
}

TEST_F(MatchingTest, TheKthMemberScoresTenKPlusFiveAndTheSoundFollowsTheSize) {
    struct Case {
        int col;
        int members;
        int points;
        int sound;
    };
    GameScene& play = board(20);
    // With k counted from 0 the members earn 5, 15, 25, 35, 45, which is 125 for the five and 80
    // for the four. The two groups lie on one board and are popped one after the other.
    for (Case c : {Case{0, 5, 5 + 15 + 25 + 35 + 45, 19}, Case{6, 4, 5 + 15 + 25 + 35, 18}}) {
        // The score runs on from the first group to the second, so each case compares the
        // difference.
        int before = play.scoreState().score;
        play.matchFrom(at(play, c.col, 0));
        ASSERT_EQ(int(play.matchState().group.size()), c.members);
        EXPECT_EQ(play.scoreState().score - before, c.points) << c.col;
        EXPECT_EQ(played(c.sound), 1) << c.col;
        // Groups of more than three die with the combo death.
        for (const auto& b : play.matchState().group) {
            EXPECT_EQ(b->groupSize, c.members);
            EXPECT_TRUE(b->comboDeath);
        }
    }
}

TEST_F(MatchingTest, ThePopWaveStartsLaterWithEveryCellFromTheLanding) {
    GameScene& play = board(20);
    play.matchFrom(at(play, 0, 0));
    // Below any real delay, so the first column passes the strict comparison too.
    float previous = -1.f;
    for (int col = 0; col < 5; ++col) {
        float delay = at(play, col, 0)->popDelay;
        EXPECT_GT(delay, previous) << col;
        previous = delay;
    }
    EXPECT_FLOAT_EQ(at(play, 0, 0)->popDelay, 0.12f);
    // The second bubble starts at about 0.12 + 1.2 = 1.32. A tolerance is used because the step
    // comes out of float arithmetic.
    EXPECT_NEAR(at(play, 1, 0)->popDelay - at(play, 0, 0)->popDelay, 1.2f, 0.01f);
    // The shot waits for the farthest pop's animation.
    EXPECT_FLOAT_EQ(play.matchState().popWait, 0.08f * at(play, 4, 0)->popDelay + 0.8f);
}

TEST_F(MatchingTest, ARainbowJoinsEveryColourNextToItAndEachSpreadsInItsOwn) {
    GameScene& play = board(11);
    play.matchFrom(at(play, 1, 0));
    // Red on one side, blue and the blue beyond it on the other.
    EXPECT_EQ(play.matchState().group.size(), 4u);
    for (int col : {0, 1, 2, 3}) EXPECT_EQ(at(play, col, 0)->lives, 0) << col;
    EXPECT_EQ(played(18), 1);
}

TEST_F(MatchingTest, ACloudedBubbleJoinsButTheGroupDoesNotSpreadThroughIt) {
    GameScene& play = board(20);
    eng::RefPtr<eng::Node> cloud = eng::Node::create();
    cloud->setName("yun");
    // Both marks of a cloud are set by hand, the overlay value and the child node by its name, so
    // that the search meets a complete one.
    at(play, 1, 0)->overlay = 1;
    at(play, 1, 0)->addChild(cloud);
    play.matchFrom(at(play, 0, 0));
    EXPECT_EQ(play.matchState().group.size(), 2u);
    EXPECT_EQ(at(play, 1, 0)->canPop, true);
    // Columns 0 to 4 share a colour, yet column 2 is not reached: its only link to the landing
    // runs through the clouded bubble. The group stays at two and nothing pops.
    EXPECT_EQ(at(play, 2, 0)->canPop, false);
    EXPECT_EQ(at(play, 2, 0)->lives, 1);
}

TEST_F(MatchingTest, TheRemovalPassTakesTheListedCellsAndLiftsTheCloudsAround) {
    GameScene& play = board(1);
    // With nothing listed the pass returns false and must leave hit unset. This is checked first,
    // because the pass after the pop sets it.
    EXPECT_FALSE(play.Check_m_erasr_vt());
    EXPECT_FALSE(play.matchState().hit);
    eng::RefPtr<eng::Node> cloud = eng::Node::create();
    cloud->setName("yun");
    at(play, 3, 0)->addChild(cloud);
    play.matchFrom(at(play, 2, 0));
    EXPECT_TRUE(play.Check_m_erasr_vt());
    EXPECT_TRUE(play.matchState().hit);
    EXPECT_TRUE(play.matchState().erase.empty());
    for (int col : {0, 1, 2}) EXPECT_EQ(at(play, col, 0), nullptr) << col;
    ASSERT_NE(at(play, 3, 0), nullptr);
    // Column 3 is not in the group but touches the removed column 2. It keeps its cell and loses
    // only the cloud.
    EXPECT_EQ(at(play, 3, 0)->getChildByName("yun"), nullptr);
}

TEST_F(MatchingTest, ABombBlowsUpItsNeighboursButNotLavaOrTheCeiling) {
    GameScene& play = board(11);
    Bubble* bomb = at(play, 7, 0);
    play.dropBall(bomb);
    EXPECT_EQ(played(58), 1);
    EXPECT_EQ(bomb->lives, 0);
    EXPECT_EQ(at(play, 6, 0)->lives, 1);
    EXPECT_EQ(at(play, 7, -1)->lives, 1);
    // Four neighbours are looked at: (6, 0) and (7, -1) keep their lives, (7, 1) and (8, 0) are
    // listed. The bomb has lost its life but is not in the list itself.
    EXPECT_EQ(cellsOf(play.matchState().erase), (std::vector<CellKey>{{7, 1}, {8, 0}}));
    // A blast pays a flat 5 for each bubble, without the rise a matched group gets.
    EXPECT_EQ(play.scoreState().score, 2 * 5);
}

TEST_F(MatchingTest, ARainbowShotPopsEvenAPair) {
    GameScene& play = board(34);
    // The touch counts only once input is enabled; a negative result would mean that it did not
    // come in time.
    ASSERT_GE(framesUntilInput(play), 0);
    frames(10);
    // The touch remembers the kind of the bubble about to be fired.
    play.launcher().queue.front()->change_type(BubbleNum::Rainbow);
    eng::Touch touch;
    touch.location = {360.f, 800.f};
    play.onTouchBegan(touch);
    // The match depends on this remembered kind. Without it the pair below would stay, as two of a
    // colour do after an ordinary shot.
    ASSERT_EQ(play.aimState().touchKind, BubbleNum::Rainbow);
    play.matchFrom(at(play, 3, 0));
    EXPECT_EQ(play.matchState().group.size(), 2u);
    EXPECT_EQ(at(play, 3, 0)->lives, 0);
    EXPECT_EQ(at(play, 4, 0)->lives, 0);
    EXPECT_EQ(play.scoreState().score, 5 + 15);
    EXPECT_EQ(played(17), 1);
}
