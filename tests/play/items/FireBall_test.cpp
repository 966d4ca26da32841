// The Fire ball's burning, one frame at a time, on a small hand-made board
// and a host that records what the ball sets off.
#include "src/play/items/FireBall.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/items/ItemsFixture.h"
#include "src/play/board/Bubble.h"
#include "src/play/items/ItemsHost.h"

namespace {

// Counts the calls and carries none of them out. An erased cell therefore stays in the map, and
// the ball meets the same bubble again on the next frame, which the repeat tests depend on.
class RecordingHost : public ItemsHost {
public:
    void playSound(int) override {}
    bool itemsTappable() const override { return true; }
    bool outOfShots() const override { return false; }
    int currentKind() const override { return -1; }
    void pushItemBall(int) override {}
    void popItemBall() override {}
    void changeCurrentKind(int) override {}
    void openItemShop(int) override {}
    void reportItemUse(int) override {}
    void strikeBoss(Bubble&) override { ++bossStrikes; }
    void cutLoose(Bubble&) override { ++cutLooseCount; }
    void burnSpecial(Bubble&) override { ++specials; }
    void addShots(int n, eng::Vec2) override { shotsAdded += n; }
    // There is no board node here, so a bubble's own position serves as its screen position and
    // matches the point that burnAt passes in.
    eng::Vec2 screenPosOf(const Bubble& b) const override { return b.getPosition(); }
    void sendGoalToken(const Bubble&) override { ++goalTokens; }
    void eraseCell(eng::Vec2 cell) override { erased.push_back(cell); }
    void clearRowByMagic(int) override {}

    int bossStrikes = 0;
    int cutLooseCount = 0;
    int specials = 0;
    int shotsAdded = 0;
    int goalTokens = 0;
    std::vector<eng::Vec2> erased;
};

class FireBallTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        ball_ = Bubble::create(BallObj(BubbleNum::Fire, 0, 0, 0, 0));
    }
    // The map keeps the bubble alive for the returned reference. Use each cell once per test:
    // emplace leaves an existing entry in place, and the new bubble would not be stored.
    Bubble& place(int kind, int col, int row) {
        eng::RefPtr<Bubble> b = Bubble::create(BallObj(kind, 0, col, row, 0));
        map_.emplace({col, row}, b);
        return *b;
    }
    // One frame with the ball on the centre of `target`.
    bool burnAt(const Bubble& target) {
        return FireBall::burn(host_, loader_, *ball_, map_, target.getPosition(), kReach, kLowestRow);
    }

    static constexpr float kReach = 40.f;
    static constexpr int kLowestRow = 5;
    RecordingHost host_;
    // Must stay declared after host_, which it is built with, since members are initialised in
    // order of declaration. It also carries the memory of a boss strike from one burn call to the
    // next, until newShot().
    ItemLoader loader_{host_, nullptr};
    BubbleMap map_;
    eng::RefPtr<Bubble> ball_;
};

// The numbers are totals over all the frames of one test, not per frame.
struct KindCase {
    const char* name;
    int kind;
    int row;
    int specials, shotsAdded, cutLoose, goalTokens, erased;
    bool burned;
};

// The animal row is the odd one: the bubble ends up marked as burned, yet it is cut loose and no
// cell is erased. The two colour rows differ in the goal token, which is expected in row 0 and not
// in row 3.
const KindCase kKinds[] = {
    {"ColourBurns", BubbleNum::Blue, 3, 0, 0, 0, 0, 1, true},
    {"ColourInRowZeroSendsItsGoalToken", BubbleNum::Red, 0, 0, 0, 0, 1, 1, true},
    {"BombGoesOffAndBurns", BubbleNum::Bomb, 3, 1, 0, 0, 0, 1, true},
    {"LightningGoesOffAndBurns", BubbleNum::Lightning, 3, 1, 0, 0, 0, 1, true},
    {"AddThreeAddsThreeShotsAndBurns", BubbleNum::AddThree, 3, 0, 3, 0, 0, 1, true},
    {"AnimalIsFreedNotBurned", BubbleNum::AnimalPart, 3, 0, 0, 1, 0, 0, true},
};

class FireBallKindTest : public FireBallTest, public ::testing::WithParamInterface<KindCase> {};

// Three frames on one bubble must give the totals of a single contact. For AddThree that is 3
// shots; an answer on each frame would make 9.
TEST_P(FireBallKindTest, AnswersOnceHoweverLongTheBallStaysOnIt) {
    const KindCase& c = GetParam();
    Bubble& b = place(c.kind, 4, c.row);
    for (int frame = 0; frame < 3; ++frame) burnAt(b);
    EXPECT_EQ(host_.specials, c.specials);
    EXPECT_EQ(host_.shotsAdded, c.shotsAdded);
    EXPECT_EQ(host_.cutLooseCount, c.cutLoose);
    EXPECT_EQ(host_.goalTokens, c.goalTokens);
    EXPECT_EQ(int(host_.erased.size()), c.erased);
    EXPECT_EQ(b.burned, c.burned);
    EXPECT_EQ(b.lives, 0);
    // Burning a bubble costs the ball none of its two lives, unlike the ceiling, which takes both.
    EXPECT_EQ(ball_->lives, 2) << "the ball flies on";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FireBallKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit belongs to the shot, not to the cell: the second boss cell is untouched so far, but
// keeps its life because the first one has used up the strike.
TEST_F(FireBallTest, TwoBossCellsMakeOneStrikePerShot) {
    Bubble& first = place(BubbleNum::BossPart, 3, 2);
    Bubble& second = place(BubbleNum::BossPart, 6, 2);
    burnAt(first);
    burnAt(second);
    EXPECT_EQ(host_.bossStrikes, 1);
    EXPECT_EQ(second.lives, 1);
    loader_.newShot();
    burnAt(second);
    EXPECT_EQ(host_.bossStrikes, 2) << "the next shot may strike again";
}

TEST_F(FireBallTest, TheCeilingRowEndsTheFlightAndStays) {
    Bubble& ceiling = place(BubbleNum::Ceiling, 4, -1);
    // True reports the contact, although nothing burns: the ceiling bubble stays in the map and no
    // cell is erased.
    EXPECT_TRUE(burnAt(ceiling));
    EXPECT_EQ(ball_->lives, 0);
    EXPECT_TRUE(host_.erased.empty());
    EXPECT_EQ(map_.size(), 1u);
}

TEST_F(FireBallTest, OutOfReachOrOutOfSightNothingHappens) {
    // With the lowest row at 5 this is row -4, above the ceiling row at -1. The ball sits right on
    // its centre, so only the row can rule it out.
    Bubble& hidden = place(BubbleNum::Blue, 4, kLowestRow - 9);
    EXPECT_FALSE(burnAt(hidden)) << "rows above the screen do not burn";
    Bubble& near = place(BubbleNum::Blue, 4, 3);
    // The ball is 41 pixels to the side with a reach of 40, so it misses by one pixel.
    EXPECT_FALSE(FireBall::burn(host_, loader_, *ball_, map_,
                                near.getPosition() + eng::Vec2{kReach + 1.f, 0.f}, kReach, kLowestRow));
    EXPECT_TRUE(host_.erased.empty());
}

TEST_F(FireBallTest, APoppedBubbleNoLongerCounts) {
    Bubble& popped = place(BubbleNum::Green, 4, 3);
    // The bubble stays in the map with no lives left, so burn has to go by the lives and not by
    // the presence of an entry.
    popped.lives = 0;
    EXPECT_FALSE(burnAt(popped));
    EXPECT_TRUE(host_.erased.empty());
}

}  // namespace
