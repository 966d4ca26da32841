/*
 * Sends touches to buttons on the stage and compares the widget events that come out with the
 * expected sequence. Buttons made by the fixture's helper write to one shared event list and one
 * click counter, so a test can check what was reported and also that nothing else was. The cases
 * cover leaving the box, system cancels, stacked buttons, transformed parents and clipping.
 */
#include <vector>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

using namespace eng;
using namespace eng::ui;
using Events = std::vector<TouchEventType>;
constexpr auto B = TouchEventType::BEGAN;
constexpr auto M = TouchEventType::MOVED;
constexpr auto E = TouchEventType::ENDED;
constexpr auto C = TouchEventType::CANCELED;

class WidgetTouchTest : public ogtest::UiTest {
protected:
    // A 100 x 40 button centred at (200, 300).
    RefPtr<Button> addButton(Node& parent, Vec2 at = {200, 300}) {
        RefPtr<Button> b = Button::create("btn_normal.png", "btn_pressed.png");
        b->setPosition(at);
        // The listener captures a raw pointer because a counted handle stored inside the button's
        // own listener would keep the button alive for good. The comparison also checks that the
        // widget passed in is the button itself.
        b->addTouchEventListener([this, raw = b.get()](Widget* w, TouchEventType t) {
            if (w == raw) events.push_back(t);
        });
        b->addClickEventListener([this](Widget*) { ++clicks; });
        parent.addChild(b);
        return b;
    }
    Events events;
    int clicks = 0;
};

TEST_F(WidgetTouchTest, TapInsideBeginsAndEnds) {
    auto b = addButton(scene());
    touch(TouchPhase::Began, {180, 310});
    EXPECT_EQ(b->getLook(), Button::Look::PRESSED);
    // The box spans x 150 to 250 and y 280 to 320, so both this point and the first one are
    // inside.
    touch(TouchPhase::Moved, {185, 305});
    touch(TouchPhase::Ended, {185, 305});
    EXPECT_EQ(events, (Events{B, M, E}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->getLook(), Button::Look::NORMAL);
}

TEST_F(WidgetTouchTest, LeavingTheBoxBeforeReleaseCancels) {
    auto b = addButton(scene());
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Moved, {400, 300});
    // The pressed look goes as soon as the finger leaves the box, before the release decides
    // between ENDED and CANCELED.
    EXPECT_EQ(b->getLook(), Button::Look::NORMAL);
    touch(TouchPhase::Ended, {400, 300});
    EXPECT_EQ(events, (Events{B, M, C}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTouchTest, SystemCancelEndsAsCanceled) {
    addButton(scene());
    touch(TouchPhase::Began, {200, 300});
    // The point is still inside the box, so the cancel itself, not the position, decides the
    // outcome.
    touch(TouchPhase::Cancelled, {200, 300});
    EXPECT_EQ(events, (Events{B, C}));
}

TEST_F(WidgetTouchTest, IgnoresTouchesOutsideWhenDisabledOrTouchOff) {
    struct Case {
        const char* what;
        void (*setup)(Button&);
        Vec2 at;
    };
    // The first point is 10 pixels beyond the right edge at 250. The other cases touch the centre,
    // so only their setup step can explain the silence. Lambdas without captures convert to the
    // plain function pointer in Case.
    const Case cases[] = {
        {"outside", [](Button&) {}, {260, 300}},
        {"disabled", [](Button& b) { b.setEnabled(false); }, {200, 300}},
        {"touch off", [](Button& b) { b.setTouchEnabled(false); }, {200, 300}},
        {"hidden", [](Button& b) { b.setVisible(false); }, {200, 300}},
    };
    for (const Case& c : cases) {
        events.clear();
        auto b = addButton(scene());
        c.setup(*b);
        touch(TouchPhase::Began, c.at);
        touch(TouchPhase::Ended, c.at);
        EXPECT_TRUE(events.empty()) << c.what;
        // A button left on the stage could answer the next case's touch and write to the shared
        // list.
        b->removeFromParent();
    }
}

TEST_F(WidgetTouchTest, DisabledButtonShowsTheDisabledLook) {
    auto b = addButton(scene());
    b->setEnabled(false);
    EXPECT_EQ(b->getLook(), Button::Look::DISABLED);
    b->setEnabled(true);
    EXPECT_EQ(b->getLook(), Button::Look::NORMAL);
}

TEST_F(WidgetTouchTest, TopButtonSwallowsUnlessToldNotTo) {
    auto below = addButton(scene());
    Events belowEvents = {};
    below->addTouchEventListener([&](Widget*, TouchEventType t) { belowEvents.push_back(t); });
    // Added later at the same place, this button lies on top and gets the touch first.
    auto above = addButton(scene());
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Ended, {200, 300});
    EXPECT_EQ(events, (Events{B, E}));
    EXPECT_TRUE(belowEvents.empty());

    // With swallowing off, the same tap also reaches the button below.
    above->setSwallowTouches(false);
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Ended, {200, 300});
    EXPECT_EQ(belowEvents, (Events{B, E}));
}

TEST_F(WidgetTouchTest, HitTestFollowsScaledAndRotatedParents) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(300, 300);
    parent->setScale(2.f);
    parent->setRotation(90.f);  // clockwise: local +x points down
    scene().addChild(parent);
    auto b = addButton(*parent, {0, 0});
    // The 100 x 40 box becomes 80 wide and 200 tall on screen.
    EXPECT_TRUE(b->hitTest({300, 390}));
    EXPECT_TRUE(b->hitTest({330, 300}));
    EXPECT_FALSE(b->hitTest({390, 300}));
    // This is the very edge of the box, 300 - 100 = 200, and it still counts as a hit.
    touch(TouchPhase::Began, {300, 200});
    touch(TouchPhase::Ended, {300, 200});
    EXPECT_EQ(events, (Events{B, E}));
}

TEST_F(WidgetTouchTest, ClippingParentLimitsTheHitArea) {
    RefPtr<Layout> panel = Layout::create();
    panel->setContentSize({220, 600});
    panel->setClippingEnabled(true);
    scene().addChild(panel);
    auto b = addButton(*panel);  // spans x 150..250, the panel ends at 220
    // x 240 is inside the button but beyond the panel's edge, so clipping alone rejects it.
    touch(TouchPhase::Began, {240, 300});
    EXPECT_TRUE(events.empty());
    touch(TouchPhase::Ended, {240, 300});
    touch(TouchPhase::Began, {200, 300});
    // A single BEGAN also shows that the end of the rejected touch was not reported.
    EXPECT_EQ(events, (Events{B}));
}

TEST_F(WidgetTouchTest, ButtonReaddedAfterCleanupStillTakesTouches) {
    auto b = addButton(scene());
    // The local handle keeps the button alive while it has no parent. Its listeners must survive
    // the removal, since they are not added again.
    b->removeFromParent();
    scene().addChild(b);
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Ended, {200, 300});
    EXPECT_EQ(events, (Events{B, E}));
}

}  // namespace
