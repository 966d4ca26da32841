// The swap: two-way, three-way with the extended preview, its readiness and
// the swap button's conditions.
#include "LauncherFixture.h"

namespace {

constexpr int kExtendedPreview = 1;
constexpr int kSwapSound = 0;
constexpr int kAnimationFrames = 10;

}  // namespace

TEST_F(LauncherTest, SwapExchangesTheCurrentAndTheNextBubble) {
    GameScene& play = open(kTenShots);
    const auto& queue = play.launcher().queue;
    // Plain pointers are enough here: a swap reorders the queue, which goes on holding both
    // bubbles.
    Bubble* current = queue[0].get();
    Bubble* next = queue[1].get();
    play.change_ball();
    // The order changes at once, and only the movement takes time. Until it ends, swapReady is
    // false and blocks a further swap.
    EXPECT_EQ(queue[0].get(), next);
    EXPECT_EQ(queue[1].get(), current);
    EXPECT_FALSE(play.launcher().swapReady);
    frames(kAnimationFrames);
    EXPECT_TRUE(play.launcher().swapReady);
    EXPECT_EQ(next->getPosition(), play.launcherPoint());
    EXPECT_FLOAT_EQ(next->getScaleX(), next->baseScale);
    EXPECT_EQ(current->getPosition(), play.slotPosition(3));
    EXPECT_FLOAT_EQ(current->getScaleX(), 0.6f * current->baseScale);
}

TEST_F(LauncherTest, ASwapWaitsForTheLastOneToFinish) {
    GameScene& play = open(kTenShots);
    const auto& queue = play.launcher().queue;
    Bubble* current = queue[0].get();
    play.change_ball();
    // This second call has to be ignored. If it went through, it would undo the first one and put
    // the old bubble back in front.
    play.change_ball();
    EXPECT_NE(queue[0].get(), current);
    frames(kAnimationFrames);
    // After the ten frames the swap is ready again, so this call does bring the first bubble back.
    play.change_ball();
    EXPECT_EQ(queue[0].get(), current);
}

TEST_F(LauncherTest, TheExtendedPreviewRotatesThreeBubbles) {
    GameScene& play = open(kTenShots, kExtendedPreview);
    const auto& queue = play.launcher().queue;
    std::vector<Bubble*> before{queue[0].get(), queue[1].get(), queue[2].get()};
    play.change_ball();
    // The three turn by one place: the second and third move up and the front one goes to the end,
    // so 0, 1, 2 becomes 1, 2, 0.
    EXPECT_EQ((std::vector<Bubble*>{queue[0].get(), queue[1].get(), queue[2].get()}),
              (std::vector<Bubble*>{before[1], before[2], before[0]}));
    frames(kAnimationFrames);
    const float factors[] = {1.f, 0.6f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        // Position and scale follow the place in the queue, not the bubble, so the old front
        // bubble ends in the last slot at 0.4.
        EXPECT_EQ(queue[size_t(i)]->getPosition(), play.slotPosition(i)) << i;
        EXPECT_FLOAT_EQ(queue[size_t(i)]->getScaleX(), factors[i] * queue[size_t(i)]->baseScale) << i;
    }
}

TEST_F(LauncherTest, TheExtendedPreviewWithTwoLeftSwapsLikeTheNormalLayout) {
    GameScene& play = open(kTwoShots, kExtendedPreview);
    const auto& queue = play.launcher().queue;
    ASSERT_EQ(queue.size(), 2u);
    Bubble* current = queue[0].get();
    play.change_ball();
    frames(kAnimationFrames);
    EXPECT_EQ(queue[1].get(), current);
    // With two bubbles there is nothing to rotate, so they trade places. The layout is still the
    // extended one, where the next bubble rests at slot position 1 instead of 3.
    EXPECT_EQ(current->getPosition(), play.slotPosition(1));
    EXPECT_FLOAT_EQ(current->getScaleX(), 0.6f * current->baseScale);
}

TEST_F(LauncherTest, ASingleBubbleCannotSwapUntilMoreArrive) {
    GameScene& play = open(kOneShot);
    Bubble* only = play.launcher().queue[0].get();
    play.change_ball();
    // A refused swap starts no animation, so it must leave swapReady set; otherwise nothing would
    // be there to set it again.
    EXPECT_TRUE(play.launcher().swapReady);
    EXPECT_EQ(play.launcher().queue[0].get(), only);
    play.add_ball(1, {});
    // 60 frames leave room for the flight of about 41 and for the new bubble to settle in its
    // slot.
    frames(60);
    ASSERT_EQ(play.launcher().queue.size(), 2u);
    play.change_ball();
    EXPECT_EQ(play.launcher().queue[1].get(), only);
}

TEST_F(LauncherTest, TheSwapButtonSwapsOnTouchDownWithSoundZero) {
    GameScene& play = open(kTenShots);
    Bubble* current = play.launcher().queue[0].get();
    // The release must do nothing, or one tap would ask for two swaps. The sound is tied to the
    // swap, so it stays silent here as well.
    play.change_ball(nullptr, eng::ui::TouchEventType::ENDED);
    EXPECT_EQ(play.launcher().queue[0].get(), current);
    EXPECT_EQ(played(kSwapSound), 0);
    play.change_ball(nullptr, eng::ui::TouchEventType::BEGAN);
    EXPECT_NE(play.launcher().queue[0].get(), current);
    EXPECT_EQ(played(kSwapSound), 1);
}

TEST_F(LauncherTest, TheSwapButtonDoesNothingWhileAShotFlies) {
    GameScene& play = open(kTenShots);
    play.gamelayer_shoot({0.f, 1.f});
    // The fired bubble remains at the front of the queue during its flight. A swap now would put
    // another bubble in its place there, so neither order nor sound may change.
    Bubble* flying = play.launcher().queue[0].get();
    Bubble* next = play.launcher().queue[1].get();
    play.change_ball(nullptr, eng::ui::TouchEventType::BEGAN);
    EXPECT_EQ(play.launcher().queue[0].get(), flying);
    EXPECT_EQ(play.launcher().queue[1].get(), next);
    EXPECT_EQ(played(kSwapSound), 0);
}

TEST_F(LauncherTest, TheSwapButtonLeavesALoadedItemInFront) {
    GameScene& play = open(kTenShots);
    // Fire is an item and not a colour. The button refuses to move it back, although a next bubble
    // is waiting and no shot is flying.
    setQueueKinds(play, {BubbleNum::Fire});
    Bubble* item = play.launcher().queue[0].get();
    play.change_ball(nullptr, eng::ui::TouchEventType::BEGAN);
    EXPECT_EQ(play.launcher().queue[0].get(), item);
}

TEST_F(LauncherTest, TheSwapButtonIsTheLayoutsImageShoot) {
    GameScene& play = open(kTenShots);
    // The cast gives null both when the layout has no node of that name and when the node is no
    // widget.
    auto* button =
        dynamic_cast<eng::ui::Widget*>(play.launcher().widget->findDescendantByName("Image_shoot"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isTouchEnabled());
    Bubble* current = play.launcher().queue[0].get();
    // Sends a real touch instead of calling the handler, which also tests that the button is wired
    // up. The origin converted by anchor gives the button's anchor point on screen. The touch is
    // only queued here, so a frame has to run before the swap shows.
    eng::Director::getInstance().getEventDispatcher().queueTouch(eng::TouchPhase::Began, 1,
                                                                 button->convertToWorldSpaceAR({}));
    frames(1);
    EXPECT_NE(play.launcher().queue[0].get(), current);
}
