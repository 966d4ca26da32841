// Shots flying in: when each arrives, where the new bubbles go, and the
// adding flag that holds until the last bubble on its way is in.
#include "LauncherFixture.h"

namespace {

constexpr int kAddSound = 46;
// Frames last 1/40 s, so 40 of them make the second, and one more covers the arrival.
constexpr int kFlightFrames = 41;  // 1 s
constexpr int kApartFrames = 4;    // 0.1 s

// Counts plain sprites at depth 3 directly under the play screen. Bubbles waiting in their slots
// are children of the same node and are left out by the second cast. Other sprites at that depth
// would count too, so the test compares with a count taken beforehand.
size_t flyingShots(const GameScene& play) {
    size_t n = 0;
    for (const auto& child : play.getChildren())
        if (child->getLocalZOrder() == 3 && dynamic_cast<eng::Sprite*>(child.get()) &&
            !dynamic_cast<Bubble*>(child.get()))
            ++n;
    return n;
}

}  // namespace

TEST_F(LauncherTest, EachAddedShotArrivesAfterItsFlightAndCounts) {
    GameScene& play = open(kTenShots);
    const size_t before = play.launcher().queue.size();
    const size_t spritesBefore = flyingShots(play);
    play.add_ball(3, {100.f, 900.f});
    EXPECT_EQ(played(kAddSound), 1);
    EXPECT_TRUE(play.isAddingShots());
    EXPECT_EQ(flyingShots(play), spritesBefore + 3);
    // 42 frames bring in the first shot only: the second is due 4 frames after it and the third 8
    // frames after it.
    frames(kFlightFrames + 1);
    EXPECT_EQ(play.launcher().queue.size(), before + 1);
    // 9 more frames make 51, past the third arrival at about 41 + 8 = 49.
    frames(2 * kApartFrames + 1);
    EXPECT_EQ(play.launcher().queue.size(), before + 3);
    EXPECT_EQ(play.launcher().shotCount, int(before) + 3);
    EXPECT_EQ(play.launcherUi().counter->getString(), std::to_string(before + 3));
    EXPECT_FALSE(play.isAddingShots());
    // The flying sprites are checked one frame after the last arrival, later than the queue and
    // the flag.
    frames(1);
    EXPECT_EQ(flyingShots(play), spritesBefore);
    // Beyond the shown slots they wait off screen.
    EXPECT_EQ(play.launcher().queue.back()->getParent(), nullptr);
}

// Both calls share one count of shots on their way, so the end of the first call must not clear
// the flag for the second.
TEST_F(LauncherTest, TheAddingFlagHoldsUntilTheLastOfOverlappingCallsArrives) {
    GameScene& play = open(kTenShots);
    const size_t before = play.launcher().queue.size();
    play.add_ball(1, {});
    play.add_ball(2, {});
    // The first shot of each call arrives at about frame 41, which makes two. The second call's
    // other shot follows 4 frames later and keeps the flag up until then.
    frames(kFlightFrames + 1);
    EXPECT_EQ(play.launcher().queue.size(), before + 2);
    EXPECT_TRUE(play.isAddingShots());
    frames(kApartFrames + 1);
    EXPECT_EQ(play.launcher().queue.size(), before + 3);
    EXPECT_FALSE(play.isAddingShots());
    EXPECT_EQ(play.addShots().onTheirWay, 0);
}

TEST_F(LauncherTest, AShotAddedToASingleBubbleWaitsInTheNextSlot) {
    GameScene& play = open(kOneShot);
    play.add_ball(1, {});
    frames(kFlightFrames + 2);
    const auto& queue = play.launcher().queue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[1]->getParent(), &play);
    EXPECT_TRUE(queue[1]->isVisible());
    // In the normal layout the next bubble rests at slot position 3, at 0.6 of its base scale.
    EXPECT_EQ(queue[1]->getPosition(), play.slotPosition(3));
    EXPECT_FLOAT_EQ(queue[1]->getScaleX(), 0.6f * queue[1]->baseScale);
}

TEST_F(LauncherTest, AContinuesShotsTakeAColourOnTheBoard) {
    GameScene& play = open(kTenShots);
    setBoardColours(play, {BubbleNum::Violet});
    // The wait has to be set before the shots are added, because their arrival is what ends it.
    play.awaitContinueShots();
    play.add_ball(3, {});
    frames(kFlightFrames + 2 * kApartFrames + 2);
    // The whole queue is checked, so the bubbles that were waiting before must have taken the
    // board's only colour as well.
    for (int kind : queueKinds(play)) EXPECT_EQ(kind, BubbleNum::Violet);
    EXPECT_FALSE(play.addShots().continuing);
    EXPECT_TRUE(play.isInputEnabled());
    EXPECT_TRUE(play.isPlayRunning());
    EXPECT_TRUE(play.launcher().swapReady);
}
