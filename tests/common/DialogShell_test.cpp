/*
 * Checks the building blocks that dialogs are put together from: a touch mask, a layout read from
 * a file, a background picture and wired buttons. Each helper attaches what it makes to the parent
 * it is given and returns a plain pointer, or null when there is nothing to return. Positions on a
 * background are given as fractions of its size. The tests use the small panel and picture named
 * in the common fixture, and real taps on the running screen.
 */
#include "src/common/DialogShell.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "src/common/TheMaskLayer.h"
#include "tests/common/CommonFixture.h"

namespace {

using eng::ui::TouchEventType;

class DialogShellTest : public CommonTest {};

// Half of a 720 x 1280 screen.
constexpr eng::Vec2 kCentre{360.f, 640.f};

// Collects the touch phases a wired button reports.
struct Phases {
    // The lambda keeps a pointer to this object, so a Phases must outlive every tap on the button
    // it is wired to.
    eng::ui::Widget::TouchCallback callback() {
        return [this](eng::ui::Widget*, TouchEventType t) { seen.push_back(t); };
    }
    std::vector<TouchEventType> seen;
};

TEST_F(DialogShellTest, MasksListenAtTheirZ) {
    TheMaskLayer* plain = DialogShell::addMask(*screen_, 3);
    TheMaskLayer* centred = DialogShell::addCentredMask(*screen_, 1);
    for (TheMaskLayer* mask : {plain, centred}) {
        EXPECT_EQ(mask->getParent(), screen_);
        EXPECT_TRUE(mask->isListening());
        // Fully transparent yet listening: the mask takes touches without darkening the screen.
        EXPECT_EQ(mask->getOpacity(), 0);
    }
    // The plain mask stays at the origin, while the centred one is anchored and placed at its
    // middle.
    EXPECT_EQ(plain->getLocalZOrder(), 3);
    EXPECT_EQ(plain->getPosition(), (eng::Vec2{0.f, 0.f}));
    EXPECT_EQ(centred->getLocalZOrder(), 1);
    EXPECT_EQ(centred->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(centred->getPosition(), kCentre);
}

TEST_F(DialogShellTest, LayoutsGetTheSharedPositionFix) {
    struct Case {
        // Both functions share this signature, so one loop checks that they differ only in
        // visibility.
        eng::Node* (*add)(eng::Node&, const char*);
        bool visible;
    };
    for (const Case& c : {Case{&DialogShell::addLayout, true}, Case{&DialogShell::addHiddenLayout, false}}) {
        eng::RefPtr<eng::Node> parent = eng::Node::create();
        eng::Node* layout = c.add(*parent, kPanel);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->getParent(), parent.get());
        EXPECT_EQ(layout->isVisible(), c.visible);
        // Moved by the root's anchor offset: half of 200 x 100.
        eng::Node* button = eng::ui::Helper::seekNodeByName(layout, "Button_close");
        ASSERT_NE(button, nullptr);
        // The offset is (100, 50), so the button's own place in the layout is (10, 20): 10 + 100
        // and 20 + 50.
        EXPECT_EQ(button->getPosition(), (eng::Vec2{110.f, 70.f}));
    }
}

TEST_F(DialogShellTest, MissingLayoutAddsNothing) {
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    // A file that can't be loaded gives null and leaves the parent untouched, so callers have to
    // test the result before using it.
    EXPECT_EQ(DialogShell::addLayout(*parent, "shell/Missing.json"), nullptr);
    EXPECT_EQ(DialogShell::addHiddenLayout(*parent, "shell/Missing.json"), nullptr);
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(DialogShellTest, PlacedLayoutKeepsItsOwnZ) {
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    eng::RefPtr<eng::Node> layout = eng::Node::create();
    // Not the default z of 0, so a placement that passed its own z when adding the child would
    // show up.
    layout->setLocalZOrder(-2);
    DialogShell::placeLayout(*parent, *layout);
    EXPECT_EQ(layout->getParent(), parent.get());
    EXPECT_EQ(layout->getLocalZOrder(), -2);
}

TEST_F(DialogShellTest, BackgroundSitsAtTheScreenCentre) {
    eng::Sprite* background = DialogShell::addCentredBackground(*screen_, kBackground);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), screen_);
    EXPECT_EQ(background->getPosition(), kCentre);
    // This size comes from the picture, and it is what the button fractions are multiplied by.
    EXPECT_EQ(background->getContentSize(), (eng::Size{400.f, 300.f}));
}

TEST_F(DialogShellTest, SpotsAreFractionsOfTheBackground) {
    eng::RefPtr<eng::Node> background = eng::Node::create();
    background->setContentSize({400.f, 300.f});
    struct Case {
        eng::Vec2 fraction;
        eng::Vec2 spot;
    };
    // Each axis is multiplied separately: 0.92 x 400 = 368 and 0.81 x 300 = 243. Fractions are not
    // clamped, so -0.1 x 300 gives a spot 30 below the background's lower edge.
    for (const Case& c : {Case{{0.f, 0.f}, {0.f, 0.f}}, Case{{1.f, 1.f}, {400.f, 300.f}},
                          Case{{0.92f, 0.81f}, {368.f, 243.f}}, Case{{0.5f, -0.1f}, {200.f, -30.f}}}) {
        const eng::Vec2 spot = DialogShell::spotOn(*background, c.fraction);
        // Fractions such as 0.92 have no exact binary form, hence the float comparison.
        EXPECT_FLOAT_EQ(spot.x, c.spot.x);
        EXPECT_FLOAT_EQ(spot.y, c.spot.y);
    }
}

TEST_F(DialogShellTest, CloseButtonSitsOnTheBackgroundAndAnswersTaps) {
    eng::Sprite* background = DialogShell::addCentredBackground(*screen_, kBackground);
    Phases phases;
    eng::ui::Button* close =
        DialogShell::addCloseButton(*background, "Panel_close", {0.9f, 0.8f}, phases.callback());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getName(), "Panel_close");
    EXPECT_EQ(close->getParent(), background);
    // The button is a child of the background, so the spot is in the background's coordinates:
    // about (360, 240) here.
    EXPECT_EQ(close->getPosition(), DialogShell::spotOn(*background, {0.9f, 0.8f}));
    EXPECT_EQ(close->getContentSize(), (eng::Size{60.f, 40.f}));
    tap(close);
    // The wiring passes on both phases unfiltered; it is for the callback to choose the one it
    // acts on.
    EXPECT_EQ(phases.seen, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));
}

TEST_F(DialogShellTest, WireButtonListensToWidgetsOnly) {
    eng::Node* layout = DialogShell::addLayout(*screen_, kPanel);
    ASSERT_NE(layout, nullptr);
    eng::Node* node = eng::ui::Helper::seekNodeByName(layout, "Button_close");
    Phases phases;
    // The returned pointer tells the caller whether anything was wired: the same node for a
    // widget.
    EXPECT_EQ(DialogShell::wireButton(node, phases.callback()), node);
    tap(node);
    EXPECT_EQ(phases.seen, (std::vector<TouchEventType>{TouchEventType::BEGAN, TouchEventType::ENDED}));

    eng::RefPtr<eng::Node> plain = eng::Node::create();
    // A node that is no widget can't take a touch callback, and a failed name search hands in
    // null; both give null back.
    EXPECT_EQ(DialogShell::wireButton(plain.get(), phases.callback()), nullptr);
    EXPECT_EQ(DialogShell::wireButton(nullptr, phases.callback()), nullptr);
}

}  // namespace
