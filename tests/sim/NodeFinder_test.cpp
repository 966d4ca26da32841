/*
 * Builds small node trees and checks which node a text target picks out of them. A target is a
 * name, a "tag:" number or a slash-separated path, and the lookup returns the topmost match that
 * is visible together with its ancestors, or null. The last test checks the point computed for a
 * found node, in world coordinates. The fixture's scene owns each tree and has to be let go before
 * the base class tears down.
 */
#include "src/sim/NodeFinder.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class NodeFinderTest : public ogtest::EngineTest {
protected:
    void TearDown() override {
        scene.reset();  // before the Director frees what was released
        EngineTest::TearDown();
    }
    // The returned pointer is not owning: the parent keeps the node alive after the local
    // reference ends.
    eng::Node* add(eng::Node* parent, const std::string& name, int z = 0, int tag = eng::Node::kInvalidTag) {
        eng::RefPtr<eng::Node> n = eng::Node::create();
        n->setName(name);
        n->setTag(tag);
        parent->addChild(n.get(), z);
        return n.get();
    }
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
};

TEST_F(NodeFinderTest, FindsByNameTagAndPath) {
    eng::Node* map = add(scene.get(), "SelectLevel");
    eng::Node* dialog = add(map, "PreLevel");
    eng::Node* start = add(dialog, "btn_start", 0, 42);
    eng::Node* other = add(map, "btn_start");
    // This node was added later, so without the lower z order it would be drawn on top and win the
    // plain name lookup.
    other->setLocalZOrder(-5);  // drawn below the dialog
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "btn_start"), start);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "tag:42"), start);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "PreLevel/btn_start"), start);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "SelectLevel/PreLevel/btn_start"), start);
    // Path parts must run from ancestor to descendant. A path may begin below the root, as
    // "PreLevel/btn_start" does, but the reversed order finds nothing.
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "PreLevel/SelectLevel/btn_start"), nullptr);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "Nowhere/btn_start"), nullptr);
}

TEST_F(NodeFinderTest, TopMostVisibleMatchWins) {
    eng::Node* low = add(scene.get(), "b", 1);
    eng::Node* high = add(scene.get(), "b", 3);
    eng::Node* later = add(scene.get(), "b", 3);  // same z, added later: drawn last
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "b"), later);
    later->setVisible(false);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "b"), high);
    high->setVisible(false);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "b"), low);
}

TEST_F(NodeFinderTest, HiddenAncestorHidesTheNode) {
    eng::Node* panel = add(scene.get(), "panel");
    add(panel, "ok");
    panel->setVisible(false);
    EXPECT_EQ(sim::findVisibleNode(scene.get(), "ok"), nullptr);
}

TEST_F(NodeFinderTest, MalformedSpecsMatchNothing) {
    add(scene.get(), "a");
    // Empty path parts, a missing number and trailing characters after a number all give null,
    // even though a node "a" exists.
    for (const char* target : {"", "/", "a/", "/a", "tag:", "tag:x", "tag:1x"})
        EXPECT_EQ(sim::findVisibleNode(scene.get(), target), nullptr) << target;
    EXPECT_EQ(sim::findVisibleNode(nullptr, "a"), nullptr);
}

TEST_F(NodeFinderTest, CentreIsTheContentBoxMiddleInWorldSpace) {
    eng::Node* parent = add(scene.get(), "p");
    parent->setPosition(100.f, 200.f);
    eng::Node* button = add(parent, "b");
    button->setContentSize({40.f, 20.f});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(10.f, 10.f);
    button->setScale(2.f);
    // The centred anchor puts the middle of the box on the node's position, so the scale of 2 does
    // not move it: 100 + 10 and 200 + 10 give (110, 210).
    EXPECT_EQ(sim::nodeCentre(*button), eng::Vec2(110.f, 210.f));
}

}  // namespace
