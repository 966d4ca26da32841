/*
 * Plays the animations of a layout file on its widget tree and checks poses and callbacks frame by
 * frame. The fixture builds the tree, puts it in the running scene, and runs the timeline as an
 * action on the root, so stepping frames moves it on. Widget positions, opacity and visibility
 * then show which timeline frame was applied.
 */
#include "UiTest.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Helper.h"

namespace {

using namespace eng;
using namespace eng::ui;

// "open" runs frames 0..30 at 60 fps: 0.5 s, i.e. 20 frames of 1/40 s.
class ActionTimelineTest : public ogtest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = LayoutReader::createNodeWithFile("ui_fixture.json");
        ASSERT_TRUE(root);
        scene().addChild(root);
        panel = Helper::seekNodeByName(root.get(), "Panel_1");
        icon = Helper::seekNodeByName(root.get(), "Image_icon");
        timeline = LayoutReader::createTimeline("ui_fixture.json");
        ASSERT_TRUE(timeline);
        // The action has to be on the root before play is called; the tests then only start
        // animations and step frames.
        root->runAction(timeline);
    }
    RefPtr<Node> root;
    // Plain pointers into the tree, valid because root keeps it alive even after it leaves the
    // scene.
    Node* panel = nullptr;
    Node* icon = nullptr;
    RefPtr<ActionTimeline> timeline;
};

TEST_F(ActionTimelineTest, OpenReachesItsEndValuesAndCallsBackOnItsLastFrame) {
    int ended = 0, last = 0;
    timeline->setAnimationEndCallFunc("open", [&] { ++ended; });
    timeline->setLastFrameCallFunc([&] { ++last; });
    ASSERT_TRUE(timeline->play("open", false));
    EXPECT_EQ(panel->getPosition(), Vec2(10, 20));  // the first frame shows at once
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_FALSE(icon->isVisible());

    frames(10);  // frame 15: half way
    EXPECT_EQ(panel->getPosition(), Vec2(60, 45));
    EXPECT_TRUE(icon->isVisible());
    // 19 frames of 1/40 s reach 19 * 1.5 = 28.5, just short of frame 30, so nothing may have ended
    // yet.
    frames(9);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(timeline->isPlaying());
    frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(last, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(panel->getPosition(), Vec2(110, 70));
    EXPECT_EQ(panel->getOpacity(), 255);
    frames(20);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(panel->getPosition(), Vec2(110, 70));
}

TEST_F(ActionTimelineTest, LoopingRepeatsAndCallsBackEachTime) {
    int last = 0;
    timeline->setLastFrameCallFunc([&] { ++last; });
    timeline->play("close", true);
    frames(60);  // three passes of 20 frames
    EXPECT_EQ(last, 3);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 30);
    EXPECT_EQ(timeline->getEndFrame(), 60);
}

// The callback fires inside the 20th frame, and the play it calls must not be undone by the
// finishing "open". The timeline then stands at 30, the start of "close".
TEST_F(ActionTimelineTest, CallbackMayStartTheNextAnimation) {
    timeline->setAnimationEndCallFunc("open", [&] { timeline->play("close", false); });
    timeline->play("open", false);
    frames(20);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    frames(20);
    EXPECT_EQ(panel->getPosition(), Vec2(10, 20));
}

TEST_F(ActionTimelineTest, UnknownNamesAndPausing) {
    EXPECT_FALSE(timeline->play("daiji", false));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getDuration(), 60);
    timeline->play("open", false);
    frames(4);
    timeline->pause();
    Vec2 held = panel->getPosition();
    frames(10);
    EXPECT_EQ(panel->getPosition(), held);
    // The pose of frame 30 is applied at once, without another frame running.
    timeline->gotoFrameAndPause(30);
    EXPECT_EQ(panel->getPosition(), Vec2(110, 70));
}

TEST_F(ActionTimelineTest, RemovingTheRootStopsTheTimeline) {
    int ended = 0;
    timeline->setAnimationEndCallFunc("open", [&] { ++ended; });
    timeline->play("open", false);
    // The end callback must not fire, although 30 frames are more than the 20 that "open" needs.
    root->removeFromParent();
    frames(30);
    EXPECT_EQ(ended, 0);
}

}  // namespace
