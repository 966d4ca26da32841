// The colour correction: queued colours gone from the board take the
// present colours in turn; present colours and items stay as they are.
#include "LauncherFixture.h"

using namespace BubbleNum;

TEST_F(LauncherTest, GoneColoursCycleThroughThePresentOnesInBoardOrder) {
    GameScene& play = open(kTenShots);
    setBoardColours(play, {Blue, Yellow});
    // Red and Green are gone from the board. The first Red becomes Blue, the second Yellow, the
    // third Blue again, and Green becomes Yellow. The queued Blue and the two items are passed
    // over without using up a turn.
    setQueueKinds(play, {Red, Blue, Red, Rainbow, Red, Fire, Green});
    play.update_shoot_color(false);
    EXPECT_EQ(play.launcher().presentColours, (std::vector<int>{Blue, Yellow}));
    // The queue may be longer than the list set above, so only its first seven kinds are compared.
    const std::vector<int> kinds = queueKinds(play);
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 7),
              (std::vector<int>{Blue, Blue, Yellow, Rainbow, Blue, Fire, Yellow}));
}

TEST_F(LauncherTest, NoQueuedColourIsGoneFromTheBoardAfterACorrection) {
    GameScene& play = open(kTenShots);
    setBoardColours(play, {Violet, Green});
    play.update_shoot_color(false);
    for (int kind : queueKinds(play)) EXPECT_TRUE(kind == Violet || kind == Green) << kind;
}

TEST_F(LauncherTest, AnEmptyBoardLeavesTheQueueAlone) {
    GameScene& play = open(kTenShots);
    // Every colour cell turns black, which is no colour to hand out. With nothing to cycle
    // through, the queue must keep its kinds.
    setBoardColours(play, {});
    const std::vector<int> before = queueKinds(play);
    play.update_shoot_color(false);
    EXPECT_TRUE(play.launcher().presentColours.empty());
    EXPECT_EQ(queueKinds(play), before);
}

TEST_F(LauncherTest, ARecolouredNextBubbleKeepsItsSlotScale) {
    GameScene& play = open(kTenShots);
    setBoardColours(play, {Blue});
    // Both front bubbles are of a gone colour, so both are recoloured in place. The launcher
    // bubble must keep full scale and position, and the next one its 0.6.
    setQueueKinds(play, {Red, Red});
    play.update_shoot_color(false);
    const auto& queue = play.launcher().queue;
    EXPECT_FLOAT_EQ(queue[0]->getScaleX(), queue[0]->baseScale);
    EXPECT_EQ(queue[0]->getPosition(), play.launcherPoint());
    EXPECT_FLOAT_EQ(queue[1]->getScaleX(), 0.6f * queue[1]->baseScale);
}
