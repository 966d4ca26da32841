// The advance after a shot: the waiting bubbles move one slot on, with the
// squash of the slot animation, and the next one comes out of nowhere.
#include <cmath>

#include "LauncherFixture.h"

namespace {

constexpr int kExtendedPreview = 1;
constexpr int kAnimationFrames = 10;

}  // namespace

TEST_F(LauncherTest, TheNextBubbleMovesToTheLauncherAndTheThirdGrowsIntoItsSlot) {
    GameScene& play = open(kTenShots);
    const auto& queue = play.launcher().queue;
    // No shot is fired here, so queue[0] stands for the bubble in flight and stays at the front.
    // That is why queue[1] is the one that goes to the launcher and queue[2] the one that fills
    // the next slot.
    play.advance_launcher();
    EXPECT_EQ(queue[2]->getParent(), &play);
    EXPECT_TRUE(queue[2]->isVisible());
    EXPECT_EQ(queue[2]->getPosition(), play.slotPosition(3));
    frames(kAnimationFrames);
    EXPECT_EQ(queue[1]->getPosition(), play.launcherPoint());
    EXPECT_FLOAT_EQ(queue[1]->getScaleX(), queue[1]->baseScale);
    EXPECT_FLOAT_EQ(queue[2]->getScaleX(), 0.6f * queue[2]->baseScale);
    // Without the extended preview the bubble after that gets no slot and stays out of the scene.
    EXPECT_EQ(queue[3]->getParent(), nullptr);
}

TEST_F(LauncherTest, TheSlotAnimationSquashesAndMovesAfterAThird) {
    GameScene& play = open(kTenShots);
    Bubble& next = *play.launcher().queue[1];
    const eng::Vec2 from = next.getPosition();
    play.advance_launcher();
    // A third of the ten frames is a little over three, so after two the bubble must still be
    // where it was.
    frames(2);
    EXPECT_EQ(next.getPosition(), from);
    bool squashed = false;
    for (int i = 0; i < 7; ++i) {
        frames(1);
        // The squash is brief, so each frame is sampled and one hit is enough. The margin of 2 %
        // of the base scale keeps rounding from counting as a squash.
        squashed = squashed || std::abs(next.getScaleX() - next.getScaleY()) > 0.02f * next.baseScale;
    }
    EXPECT_TRUE(squashed);
    EXPECT_NE(next.getPosition(), from);
}

TEST_F(LauncherTest, TheExtendedPreviewBringsTheFourthBubbleIntoTheThirdSlot) {
    GameScene& play = open(kTenShots, kExtendedPreview);
    const auto& queue = play.launcher().queue;
    play.advance_launcher();
    frames(kAnimationFrames);
    // Scale by slot, front to back. Bubble i ends in slot i - 1, so queue[3] enters the last slot
    // at 0.4 while queue[0] is left out as the fired one.
    const float factors[] = {1.f, 0.6f, 0.4f};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(queue[size_t(i)]->getPosition(), play.slotPosition(i - 1)) << i;
        EXPECT_FLOAT_EQ(queue[size_t(i)]->getScaleX(), factors[i - 1] * queue[size_t(i)]->baseScale) << i;
    }
}
