/*
 * Drives touches, keys and wheel turns through a running scene and checks which listeners hear
 * them and in what order. A test builds nodes under the scene, registers listeners on nodes or
 * with a fixed priority, queues input and then runs a frame, because queued input is delivered
 * only while a frame runs. The callbacks append to one shared log, so comparing it with the
 * expected list checks both the calls and their order. What a callback returns steers the rest: a
 * touch listener that returns true claims the touch and hears how it goes on, and a scroll
 * listener that returns true ends the wheel turn.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using eng::KeyCode;
using eng::Node;
using eng::RefPtr;
using eng::Touch;
using eng::TouchListener;
using eng::TouchPhase;
using eng::Vec2;

// Gives each test its own running scene and an empty log. The listeners made here capture the
// fixture itself, so none may be called once the fixture is gone.
class EventDispatcherTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        scene_ = eng::Scene::create();
        director().runWithScene(scene_.get());
    }
    // The scene is released by hand because a member would otherwise hold it until the fixture's
    // destructor, which runs only after the base class has torn down.
    void TearDown() override {
        scene_.reset();
        EngineTest::TearDown();
    }

    static eng::Director& director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher& events() { return director().getEventDispatcher(); }

    // The returned reference keeps the node alive when a test takes it out of the tree, so the
    // test can put it back or decide itself when the node dies.
    RefPtr<Node> child(Node* parent, int z) {
        RefPtr<Node> n = Node::create();
        parent->addChild(n.get(), z);
        return n;
    }

    // A listener that logs "<name>:<phase>" and claims when asked to.
    RefPtr<TouchListener> probe(const std::string& name, bool claims = false, bool swallows = false) {
        RefPtr<TouchListener> l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The name is captured by value: the parameter is only a reference, often to a temporary
        // string that is gone long before a touch arrives. The value returned here is the claim,
        // so a probe made with the defaults logs "began" and none of the later phases.
        l->onTouchBegan = [this, name, claims](Touch&) {
            log_.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch&) { log_.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch&) { log_.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch&) { log_.push_back(name + ":cancelled"); };
        return l;
    }

    RefPtr<TouchListener> onNode(Node* node, const std::string& name, bool claims = false,
                                 bool swallows = false) {
        RefPtr<TouchListener> l = probe(name, claims, swallows);
        events().addListenerWithSceneGraphPriority(l.get(), node);
        return l;
    }

    // Both phases are queued before one frame runs, so a whole touch passes in that frame. Since
    // unclaiming probes log only the start, one tap gives one entry for each probe it reaches.
    void tap(int id = 0, Vec2 at = {10.f, 20.f}) {
        events().queueTouch(TouchPhase::Began, id, at);
        events().queueTouch(TouchPhase::Ended, id, at);
        frames(1);
    }

    RefPtr<eng::Scene> scene_;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// Drawing goes behindA, a, aboveA, b, e: a child with negative z lies under its parent, one with z
// 0 above it, and equal z falls back to the order of adding. Touches take the reverse of that
// between the two fixed groups. No probe claims or swallows, so the touch runs through all seven.
TEST_F(EventDispatcherTest, BeganGoesToFixedNegativeThenTopMostNodeFirstThenFixedPositive) {
    RefPtr<Node> a = child(scene_.get(), 0);
    RefPtr<Node> b = child(scene_.get(), 1);
    RefPtr<Node> e = child(scene_.get(), 1);  // same z, added later: above b
    RefPtr<Node> behindA = child(a.get(), -1);
    RefPtr<Node> aboveA = child(a.get(), 0);
    RefPtr<TouchListener> late = probe("fixed+5");
    events().addListenerWithFixedPriority(late.get(), 5);
    RefPtr<TouchListener> early = probe("fixed-5");
    events().addListenerWithFixedPriority(early.get(), -5);
    // Registered in an order unrelated to the drawing order.
    auto la = onNode(a.get(), "a");
    auto lBehind = onNode(behindA.get(), "behindA");
    auto lb = onNode(b.get(), "b");
    auto lAbove = onNode(aboveA.get(), "aboveA");
    auto le = onNode(e.get(), "e");

    tap();

    EXPECT_EQ(log_, (Log{"fixed-5:began", "e:began", "b:began", "aboveA:began", "a:began", "behindA:began",
                         "fixed+5:began"}));
}

TEST_F(EventDispatcherTest, InputWaitsForTheNextFrame) {
    RefPtr<Node> n = child(scene_.get(), 0);
    auto l = onNode(n.get(), "n");
    events().queueTouch(TouchPhase::Began, 0, {1.f, 1.f});
    EXPECT_TRUE(log_.empty());
    frames(1);
    EXPECT_EQ(log_, Log{"n:began"});
}

TEST_F(EventDispatcherTest, SwallowingClaimerGetsTheWholeTouchAndHidesItBelow) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> top = child(scene_.get(), 1);
    auto lLow = onNode(low.get(), "low", true);
    auto lTop = onNode(top.get(), "top", true, true);
    std::vector<Touch> seen;
    // These replace the probe's logging callbacks, which is why the log ends up with "top:began"
    // alone. The touches are copied, so each entry keeps the locations as they were at that call.
    lTop->onTouchMoved = [&](Touch& t) { seen.push_back(t); };
    lTop->onTouchEnded = [&](Touch& t) { seen.push_back(t); };

    events().queueTouch(TouchPhase::Began, 3, {10.f, 10.f});
    events().queueTouch(TouchPhase::Moved, 3, {15.f, 12.f});
    events().queueTouch(TouchPhase::Ended, 3, {20.f, 30.f});
    frames(1);

    EXPECT_EQ(log_, Log{"top:began"});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, 3);
    EXPECT_EQ(seen[0].location, Vec2(15.f, 12.f));
    // The previous location is that of the event before, while the start location stays at the
    // Began point: the end at (20, 30) reports (15, 12) as previous and (10, 10) as start.
    EXPECT_EQ(seen[0].previousLocation, Vec2(10.f, 10.f));
    EXPECT_EQ(seen[1].location, Vec2(20.f, 30.f));
    EXPECT_EQ(seen[1].previousLocation, Vec2(15.f, 12.f));
    EXPECT_EQ(seen[1].startLocation, Vec2(10.f, 10.f));
}

TEST_F(EventDispatcherTest, OnlyClaimersReceiveTheRestOfTheTouch) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> mid = child(scene_.get(), 1);
    RefPtr<Node> top = child(scene_.get(), 2);
    // Nobody swallows, so all three hear the start. The middle one returns false and drops out,
    // while the two claimers share the move and the cancel, topmost first.
    auto lLow = onNode(low.get(), "low", true);
    auto lMid = onNode(mid.get(), "mid", false);
    auto lTop = onNode(top.get(), "top", true);

    events().queueTouch(TouchPhase::Began, 0, {});
    events().queueTouch(TouchPhase::Moved, 0, {});
    events().queueTouch(TouchPhase::Cancelled, 0, {});
    events().queueTouch(TouchPhase::Ended, 0, {});  // already over: ignored
    frames(1);

    EXPECT_EQ(log_, (Log{"top:began", "mid:began", "low:began", "top:moved", "low:moved", "top:cancelled",
                         "low:cancelled"}));
}

TEST_F(EventDispatcherTest, TouchesWithDifferentIdsAreTrackedApart) {
    RefPtr<Node> left = child(scene_.get(), 0);
    RefPtr<Node> right = child(scene_.get(), 1);
    int nextClaim = 0;
    auto lLeft = onNode(left.get(), "left");
    auto lRight = onNode(right.get(), "right");
    // The first touch goes to `right`, the second falls through to `left`.
    lRight->setSwallowTouches(true);
    // The counter makes the claim true for the first touch only. Touch 1 is claimed and swallowed
    // by the right node; for touch 2 it returns false, so the left node gets to claim it. Touch 2
    // ends first, hence "left:ended" leads the log.
    lRight->onTouchBegan = [&](Touch&) { return nextClaim++ == 0; };
    lLeft->onTouchBegan = [&](Touch&) { return true; };

    events().queueTouch(TouchPhase::Began, 1, {});
    events().queueTouch(TouchPhase::Began, 2, {});
    events().queueTouch(TouchPhase::Ended, 2, {});
    events().queueTouch(TouchPhase::Ended, 1, {});
    frames(1);

    EXPECT_EQ(log_, (Log{"left:ended", "right:ended"}));
}

// The claimer hears a cancel before the new start, so each start it claimed is closed before the
// next one with the same id opens.
TEST_F(EventDispatcherTest, ASecondBeganForALiveIdCancelsTheFirst) {
    RefPtr<Node> n = child(scene_.get(), 0);
    auto l = onNode(n.get(), "n", true);
    events().queueTouch(TouchPhase::Began, 0, {});
    events().queueTouch(TouchPhase::Began, 0, {});
    frames(1);
    EXPECT_EQ(log_, (Log{"n:began", "n:cancelled", "n:began"}));
}

// One way to put a listener out of action. It is applied after registration and before the tap, so
// it tests a change of state and not a refused registration.
struct SkipCase {
    const char* name;
    std::function<void(Node* node, TouchListener* l)> apply;
};

// Googletest finds this by argument-dependent lookup and prints the case's name when a test fails;
// without it the parameter would show as raw bytes.
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class SkippedListenerTest : public EventDispatcherTest, public ::testing::WithParamInterface<SkipCase> {};

// The top listener would claim and swallow the touch if it were called, so a lone "low:began"
// proves both that it was passed over and that it did not block the way.
TEST_P(SkippedListenerTest, IsPassedOverAndTheTouchGoesOn) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> parent = child(scene_.get(), 1);
    RefPtr<Node> top = child(parent.get(), 0);
    auto lLow = onNode(low.get(), "low");
    auto lTop = onNode(top.get(), "top", true, true);

    GetParam().apply(top.get(), lTop.get());
    tap();

    EXPECT_EQ(log_, Log{"low:began"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkippedListenerTest,
    ::testing::Values(SkipCase{"disabled", [](Node*, TouchListener* l) { l->setEnabled(false); }},
                      SkipCase{"invisible", [](Node* n, TouchListener*) { n->setVisible(false); }},
                      SkipCase{"invisibleParent",
                               [](Node* n, TouchListener*) { n->getParent()->setVisible(false); }},
                      SkipCase{"paused", [](Node* n, TouchListener*) { n->pause(); }},
                      SkipCase{"offStage", [](Node* n, TouchListener*) { n->removeFromParent(false); }},
                      SkipCase{"cleanedUp",
                               [](Node* n, TouchListener*) {
                                   // Removal with cleanup ends the registration for good: the node
                                   // is back on stage at once with a high z, yet its listener
                                   // stays silent. The caller's reference keeps the node alive in
                                   // between.
                                   n->removeFromParent(true);
                                   eng::Director::getInstance().getRunningScene()->addChild(n, 5);
                               }},
                      SkipCase{"removed",
                               [](Node*, TouchListener* l) {
                                   eng::Director::getInstance().getEventDispatcher().removeListener(l);
                               }}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST_F(EventDispatcherTest, ANodeBackOnStageGetsTouchesAgain) {
    RefPtr<Node> n = child(scene_.get(), 0);
    auto l = onNode(n.get(), "n");
    // Passing false takes the node off the stage without cleanup, so the registration only sleeps.
    // Of the two taps only the second, after the node's return, is logged.
    n->removeFromParent(false);
    tap();
    scene_->addChild(n.get());
    tap();
    EXPECT_EQ(log_, Log{"n:began"});
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringDispatchAreNotCalled) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> top = child(scene_.get(), 1);
    auto lLow = onNode(low.get(), "low");
    auto lTop = onNode(top.get(), "top");
    // The listener removes itself and the one still waiting for this same touch. The local
    // references keep both objects alive, and the second tap shows that neither removal was undone
    // afterwards.
    lTop->onTouchBegan = [&](Touch&) {
        log_.push_back("top:began");
        events().removeListener(lTop.get());  // itself, while running
        events().removeListener(lLow.get());
        return false;
    };
    tap();
    tap();
    EXPECT_EQ(log_, Log{"top:began"});
}

TEST_F(EventDispatcherTest, ListenersAddedDuringDispatchWaitForTheNextTouch) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> top = child(scene_.get(), 1);
    RefPtr<TouchListener> added;
    auto lTop = onNode(top.get(), "top");
    lTop->onTouchBegan = [&](Touch&) {
        // The new listener sits on a lower node, so this touch would still reach it if it joined
        // at once. The guard registers it just once, on the first tap; the second tap finds it in
        // place.
        if (!added) added = onNode(low.get(), "added");
        return false;
    };
    tap();
    EXPECT_TRUE(log_.empty());
    tap();
    EXPECT_EQ(log_, Log{"added:began"});
}

// The claim is made in the first frame and the node dies before the touch ends. The listener
// outlives its node, its target becomes null, and the end of the touch is not delivered to it.
TEST_F(EventDispatcherTest, AClaimerWhoseNodeIsDestroyedMidTouchHearsNoMore) {
    RefPtr<Node> n = child(scene_.get(), 0);
    auto l = onNode(n.get(), "n", true);
    events().queueTouch(TouchPhase::Began, 0, {});
    frames(1);
    n->removeFromParent(false);
    n.reset();
    frames(1);  // the node is freed at the end of this frame
    EXPECT_EQ(l->getTarget(), nullptr);
    events().queueTouch(TouchPhase::Ended, 0, {});
    frames(1);
    EXPECT_EQ(log_, Log{"n:began"});
}

TEST_F(EventDispatcherTest, KeysReachEveryEnabledListenerNodesFirstThenFixed) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> top = child(scene_.get(), 1);
    auto keyProbe = [this](const std::string& name) {
        RefPtr<eng::KeyListener> l = eng::KeyListener::create();
        l->onKeyPressed = [this, name](KeyCode k) {
            log_.push_back(name + (k == KeyCode::Back ? ":back" : ":other"));
        };
        l->onKeyReleased = [this, name](KeyCode) { log_.push_back(name + ":up"); };
        return l;
    };
    // The negative priority is deliberate: for touches it would come before the nodes, but for
    // keys every fixed listener comes after them. No key listener can hold a key back, so press
    // and release each reach all three enabled ones.
    auto fixed = keyProbe("fixed");
    events().addListenerWithFixedPriority(fixed.get(), -1);
    auto lLow = keyProbe("low");
    events().addListenerWithSceneGraphPriority(lLow.get(), low.get());
    auto lTop = keyProbe("top");
    events().addListenerWithSceneGraphPriority(lTop.get(), top.get());
    auto off = keyProbe("off");
    off->setEnabled(false);
    events().addListenerWithFixedPriority(off.get(), 1);
    auto touchOnly = onNode(top.get(), "touch");

    events().queueKey(KeyCode::Back, true);
    events().queueKey(KeyCode::Back, false);
    frames(1);

    EXPECT_EQ(log_, (Log{"top:back", "low:back", "fixed:back", "top:up", "low:up", "fixed:up"}));
}

TEST_F(EventDispatcherTest, AWheelTurnGoesDownTheTouchOrderUntilTaken) {
    RefPtr<Node> low = child(scene_.get(), 0);
    RefPtr<Node> top = child(scene_.get(), 1);
    // Each listener logs what it saw and takes the turn when `takes` says so.
    auto wheelProbe = [this](const std::string& name, bool takes) {
        RefPtr<eng::ScrollListener> l = eng::ScrollListener::create();
        l->onScroll = [this, name, takes](Vec2 at, float notches) {
            log_.push_back(name + ":" + std::to_string(int(at.x)) + "," + std::to_string(int(notches)));
            return takes;
        };
        return l;
    };
    // The turn passes the first fixed listener and the top node, which both return false, and
    // stops at the low node, which takes it. The positive fixed listener is therefore never asked,
    // and the turn of zero notches adds no entry at all.
    auto early = wheelProbe("fixed-1", false);
    events().addListenerWithFixedPriority(early.get(), -1);
    auto lLow = wheelProbe("low", true);
    events().addListenerWithSceneGraphPriority(lLow.get(), low.get());
    auto lTop = wheelProbe("top", false);
    events().addListenerWithSceneGraphPriority(lTop.get(), top.get());
    auto late = wheelProbe("fixed+1", true);
    events().addListenerWithFixedPriority(late.get(), 1);
    auto touchOnly = onNode(top.get(), "touch", true);

    events().queueScroll({30.f, 40.f}, -2.f);
    events().queueScroll({30.f, 40.f}, 0.f);  // a sideways turn
    EXPECT_TRUE(log_.empty());
    frames(1);

    EXPECT_EQ(log_, (Log{"fixed-1:30,-2", "top:30,-2", "low:30,-2"}));
}

// Fixed priority zero, a missing node and a null listener are all turned away without a crash.
// Registering the same listener again is refused too: were it accepted, one tap would log
// "twice:began" two times.
TEST_F(EventDispatcherTest, BadRegistrationsAreRefused) {
    auto zero = probe("zero");
    events().addListenerWithFixedPriority(zero.get(), 0);
    auto noNode = probe("noNode");
    events().addListenerWithSceneGraphPriority(noNode.get(), nullptr);
    events().addListenerWithFixedPriority(nullptr, 1);
    auto twice = probe("twice");
    events().addListenerWithFixedPriority(twice.get(), 1);
    events().addListenerWithFixedPriority(twice.get(), 2);
    tap();
    EXPECT_EQ(log_, Log{"twice:began"});
}

}  // namespace
