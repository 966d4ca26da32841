/*
 * Drives ScrollView and PageView with queued touches and wheel turns, one frame per event, and
 * reads the result from the position of the inner container. Extra frames let inertia, bounce and
 * timed scrolls run on after the input. Each fixture puts its view on the running scene in SetUp,
 * because input only reaches widgets there. Positions follow from the sizes set in the fixtures,
 * so a change to those sizes changes the expected numbers.
 */
#include <vector>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace eng;
using namespace eng::ui;

// A 200 x 100 vertical view at (100, 100) over a 200 x 400 container.
class ScrollViewTest : public ogtest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setContentSize({200, 100});
        view->setInnerContainerSize({200, 400});
        view->setPosition(100, 100);
        scene().addChild(view);
    }
    // Runs from 100 - 400 = -300 with the top of the content in view to 0 with its bottom in view.
    // Scrolling down therefore raises the value.
    float innerY() const { return view->getInnerContainerPosition().y; }
    // Queues one wheel turn and runs the frame that dispatches it.
    static void wheel(Vec2 at, float notches) {
        Director::getInstance().getEventDispatcher().queueScroll(at, notches);
        frames(1);
    }
    // Leaves the finger down; the caller sends Ended. From (200, 120) with step (0, 10) and 5
    // moves, the last point is (200, 170).
    void drag(Vec2 from, Vec2 step, int moves) {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i) touch(TouchPhase::Moved, from + step * float(i));
    }
    RefPtr<ScrollView> view;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndJumpsByPercent) {
    EXPECT_EQ(innerY(), -300.f);
    // Half of the 300 units of travel: -300 + 150 = -150.
    view->jumpToPercentVertical(50.f);
    EXPECT_EQ(innerY(), -150.f);
    view->jumpToBottom();
    EXPECT_EQ(innerY(), 0.f);
    // Percentages above 100 stop at the bottom edge.
    view->jumpToPercentVertical(250.f);
    EXPECT_EQ(innerY(), 0.f);
    view->jumpToTop();
    EXPECT_EQ(innerY(), -300.f);
}

TEST_F(ScrollViewTest, DragMovesTheContainerAndInertiaCarriesOn) {
    std::vector<ScrollView::EventType> seen;
    view->addEventListener([&](Ref*, ScrollView::EventType t) { seen.push_back(t); });
    drag({200, 120}, {0, 10}, 5);
    EXPECT_EQ(innerY(), -250.f);
    // Released at the last point of the drag, so any movement after this comes from inertia.
    touch(TouchPhase::Ended, {200, 170});
    EXPECT_TRUE(view->isAutoScrolling());
    float atRelease = innerY();
    frames(5);
    EXPECT_GT(innerY(), atRelease);
    // Long enough for the inertia to run out, after which the end event has to be the last one
    // seen.
    frames(200);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_LE(innerY(), 0.f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), ScrollView::EventType::SCROLLING);
    EXPECT_EQ(seen.back(), ScrollView::EventType::AUTOSCROLL_ENDED);
}

TEST_F(ScrollViewTest, StillFingerReleaseHasNoInertia) {
    drag({200, 120}, {0, 10}, 3);
    // Ten frames without a move let the measured speed fade before the release. The position stays
    // at -300 + 3 * 10 = -270.
    frames(10);
    touch(TouchPhase::Ended, {200, 150});
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(innerY(), -270.f);
}

TEST_F(ScrollViewTest, DragPastTheEdgeResistsAndBouncesBack) {
    // Without inertia, the way back to the edge is the only movement after the release.
    view->setInertiaScrollEnabled(false);
    drag({200, 190}, {0, -10}, 4);  // pulls the top edge down past its limit
    // Four moves of -10 would reach -340 if the container followed the finger fully; beyond the
    // edge it follows only in part.
    EXPECT_GT(innerY(), -340.f);
    EXPECT_LT(innerY(), -300.f);
    touch(TouchPhase::Ended, {200, 150});
    frames(60);
    EXPECT_EQ(innerY(), -300.f);

    view->setBounceEnabled(false);
    drag({200, 190}, {0, -10}, 4);
    EXPECT_EQ(innerY(), -300.f);
}

TEST_F(ScrollViewTest, DragStartingOnAButtonCancelsTheButton) {
    RefPtr<Button> b = Button::create("btn_normal.png");
    // In world space this is (100 + 100, 100 - 300 + 350) = (200, 150), the point where the drag
    // starts.
    b->setPosition(100, 350);  // visible at the top of the view
    std::vector<TouchEventType> events;
    b->addTouchEventListener([&](Widget*, TouchEventType t) { events.push_back(t); });
    view->addChild(b);
    EXPECT_EQ(b->getParent(), view->getInnerContainer());
    drag({200, 150}, {0, 10}, 3);
    touch(TouchPhase::Ended, {200, 180});
    // CANCELED takes the place of ENDED, so a scroll that starts on a button does not count as a
    // click.
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::CANCELED}));
    EXPECT_GE(innerY(), -270.f);
}

TEST_F(ScrollViewTest, ScrollToArrivesAfterItsTime) {
    // A frame lasts 1/40 second, so the 0.5 seconds are over after 20 frames; the first check
    // falls halfway.
    view->scrollToPercentVertical(100.f, 0.5f, true);
    frames(10);
    EXPECT_GT(innerY(), -300.f);
    EXPECT_LT(innerY(), 0.f);
    frames(10);
    EXPECT_EQ(innerY(), 0.f);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, TheWheelMovesAStepPerNotchWithinTheEdges) {
    struct Turn {
        float notches;
        float innerY;
    };
    // From the top: away from the user stays there, towards shows what is below.
    for (Turn t :
         {Turn{1.f, -300.f}, Turn{-1.f, -180.f}, Turn{-0.5f, -120.f}, Turn{-2.f, 0.f}, Turn{1.f, -120.f}}) {
        wheel({200, 150}, t.notches);
        EXPECT_EQ(innerY(), t.innerY) << t.notches;
    }
}

TEST_F(ScrollViewTest, TheWheelOnlyMovesAViewUnderThePointerThatTakesTouches) {
    // x = 50 lies left of the view, which begins at x = 100.
    wheel({50, 150}, -1.f);
    EXPECT_EQ(innerY(), -300.f);
    view->setTouchEnabled(false);
    wheel({200, 150}, -1.f);
    EXPECT_EQ(innerY(), -300.f);
    view->setTouchEnabled(true);
    // The fixture's reference keeps the view alive while it is off the stage. After its return one
    // notch has to move it by exactly one step.
    view->removeFromParent();
    scene().addChild(view);
    wheel({200, 150}, -1.f);
    EXPECT_EQ(innerY(), -180.f);
}

TEST_F(ScrollViewTest, TheWheelStopsAFlingAndTheTopMostViewTakesIt) {
    RefPtr<ScrollView> above = ScrollView::create();
    above->setContentSize({200, 100});
    above->setInnerContainerSize({200, 400});
    above->setPosition(100, 100);
    // Added later at the same place, so it lies on top of the first view.
    scene().addChild(above);
    view->scrollToBottom(1.f, false);
    // The frame run by the turn also advances the timed scroll of the lower view, by 300 / 40 =
    // 7.5 units, as the wheel did not reach it.
    wheel({200, 150}, -1.f);
    EXPECT_EQ(above->getInnerContainerPosition().y, -180.f);
    EXPECT_FLOAT_EQ(innerY(), -292.5f);  // a 40th of the way down
    // A view that only scrolls sideways leaves the turn to the one below.
    above->setDirection(ScrollView::Direction::HORIZONTAL);
    wheel({200, 150}, -1.f);
    EXPECT_EQ(above->getInnerContainerPosition().y, -180.f);
    // -292.5 + 120 = -172.5: the turn ends the timed scroll, or this frame would have added
    // another 7.5.
    EXPECT_FLOAT_EQ(innerY(), -172.5f);
    EXPECT_FALSE(view->isAutoScrolling());
}

class PageViewTest : public ogtest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({300, 200});
        // The temporary reference from create() ends with this statement, so from then on the page
        // lives through the view that took it.
        for (int i = 0; i < 3; ++i) pages->addPage(Layout::create().get());
        // Counts every event of the view, whatever its type.
        pages->addEventListener([this](Ref*, PageView::EventType) { ++turns; });
        scene().addChild(pages);
    }
    RefPtr<PageView> pages;
    int turns = 0;
};

TEST_F(PageViewTest, SwipeTurnsOnePageAndShortDragReturns) {
    // A quick pull of 100 units to the left turns one page, and page i rests at x = -300 * i.
    touch(TouchPhase::Began, {250, 100});
    touch(TouchPhase::Moved, {200, 100});
    touch(TouchPhase::Ended, {150, 100});
    frames(20);
    EXPECT_EQ(pages->getCurPageIndex(), 1);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -300.f);
    EXPECT_EQ(turns, 1);

    touch(TouchPhase::Began, {150, 100});
    touch(TouchPhase::Moved, {140, 100});
    // Holding still takes away the speed, so only the distance of 10 units counts. That is too
    // little to turn, and no event fires.
    frames(10);
    touch(TouchPhase::Ended, {140, 100});
    frames(20);
    EXPECT_EQ(pages->getCurPageIndex(), 1);
    EXPECT_EQ(turns, 1);
}

TEST_F(PageViewTest, ScrollToPageClampsAndFiresOnArrival) {
    // With three pages, index 9 is limited to 2. The event waits for the end of the movement,
    // hence no turn yet.
    pages->scrollToPage(9);
    EXPECT_EQ(turns, 0);
    frames(20);
    EXPECT_EQ(pages->getCurPageIndex(), 2);
    EXPECT_EQ(turns, 1);
    // Jumps at once and fires no event, unlike scrollToPage.
    pages->setCurrentPageIndex(0);
    EXPECT_EQ(pages->getInnerContainerPosition().x, 0.f);
    EXPECT_EQ(turns, 1);
}

}  // namespace
