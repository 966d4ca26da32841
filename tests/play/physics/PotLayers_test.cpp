/*
 * Checks the back and front pot layers, which share one scene at depths 2 and 4. Each test runs
 * twice, once with the layout files on the search path and once without, and GetParam() tells
 * which run it is. Positions, anchors and the panel's up or down state must hold in both runs,
 * while the timeline and the panels exist just when the layouts can be found.
 */
#include <gtest/gtest.h>

#include "engine/res/FileUtils.h"
#include "engine/scene/Scene.h"
#include "src/play/rules/GamePotAfter.h"
#include "src/play/rules/GamePotBefore.h"
#include "support/EngineFixture.h"

namespace {

using ogtest::EngineTest;

constexpr eng::Size kVisible{720.f, 1280.f};

class PotLayersTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    // The search path is set before the layers are created, because what they find then decides
    // whether they get a timeline and panels.
    void SetUp() override {
        // With and without the game's layout files: pictures may be missing.
        eng::FileUtils::getInstance().setSearchPaths(
            GetParam() ? std::vector<std::string>{OG_SOURCE_DIR "/res"} : std::vector<std::string>{});
        scene = eng::Scene::create();
        eng::Director::getInstance().runWithScene(scene.get());
        back = GamePotAfter::create(kVisible);
        front = GamePotBefore::create(kVisible);
        scene->addChild(back, 2);
        scene->addChild(front, 4);
    }
    void TearDown() override {
        back.reset();
        front.reset();
        scene.reset();
        // The file utilities are one shared instance, so the path is cleared to keep it from
        // leaking into the next test.
        eng::FileUtils::getInstance().setSearchPaths({});
        EngineTest::TearDown();
    }

    eng::RefPtr<eng::Scene> scene;
    eng::RefPtr<GamePotAfter> back;
    eng::RefPtr<GamePotBefore> front;
};

TEST_P(PotLayersTest, BothLayoutsRestAtTheBottomCentre) {
    EXPECT_EQ(back->getLayout()->getPosition(), (eng::Vec2{360.f, 120.f}));
    EXPECT_EQ(front->getLayout()->getPosition(), (eng::Vec2{360.f, 120.f}));
    EXPECT_EQ(back->getTimeline() != nullptr, GetParam());
}

TEST_P(PotLayersTest, EachPotHasAnAnchorInTheLayoutAndAScoreNodeOnTheLayer) {
    // Heights as fractions of the screen: the outer pots sit at 0.12675 * 1280 = 162.24 and the
    // middle one lowest, at 153.28.
    const float k[] = {0.12675f, 0.12275f, 0.11975f, 0.12275f, 0.12675f};
    for (int pot = 0; pot < 5; ++pot) {
        SCOPED_TRACE(pot);
        const eng::Vec2 want{pots::kCentreX[static_cast<size_t>(pot)], k[pot] * 1280.f};
        ASSERT_NE(back->getAnchor(pot), nullptr);
        EXPECT_EQ(back->getAnchor(pot)->getParent(), back->getLayout());
        EXPECT_EQ(back->getAnchor(pot)->getLocalZOrder(), 20);
        // The anchor is a child of the layout, so its own origin is converted to world space
        // before comparing, with a small tolerance for rounding. The score node sits directly on
        // the layer and is compared exactly.
        const eng::Vec2 at = back->getAnchor(pot)->convertToWorldSpace({});
        EXPECT_NEAR(at.x, want.x, 1e-3f);
        EXPECT_NEAR(at.y, want.y, 1e-3f);
        EXPECT_EQ(back->getScoreNode(pot)->getParent(), back.get());
        EXPECT_EQ(back->getScoreNode(pot)->getPosition(), want);
    }
    // An index past either end gives null instead of a node.
    EXPECT_EQ(back->getAnchor(5), nullptr);
    EXPECT_EQ(back->getScoreNode(-1), nullptr);
}

TEST_P(PotLayersTest, ThePanelRisesWhileBubblesFallAndSinksWhenNoneIsLeft) {
    // A zero while the panel is already down must leave it down.
    front->Show_pot_score(0);
    EXPECT_FALSE(front->isPanelUp());
    front->Show_pot_score(3);
    EXPECT_TRUE(front->isPanelUp());
    frames(21);
    // Another nonzero count while the panel is up must not move it again: it stays at y = 0.
    // Without layouts there is no panel node, and the flag alone is checked.
    front->Show_pot_score(2);
    if (eng::Node* panel = front->getScorePanel()) {
        EXPECT_EQ(panel->getPosition(), (eng::Vec2{0.f, 0.f}));
    }
    front->Show_pot_score(0);
    EXPECT_FALSE(front->isPanelUp());
    frames(21);
    if (eng::Node* panel = front->getScorePanel()) {
        EXPECT_EQ(panel->getPosition(), (eng::Vec2{0.f, -100.f}));
    }
    EXPECT_EQ(front->getScorePanel() != nullptr, GetParam());
}

TEST_P(PotLayersTest, TheDoublePanelReplacesTheScorePanel) {
    if (!GetParam()) {
        // With no layout loaded the call has no panel to switch and must simply do nothing.
        front->showDoublePanel(true);
        EXPECT_EQ(front->getDoublePanel(), nullptr);
        return;
    }
    EXPECT_TRUE(front->getScorePanel()->isVisible());
    EXPECT_FALSE(front->getDoublePanel()->isVisible());
    front->showDoublePanel(true);
    EXPECT_FALSE(front->getScorePanel()->isVisible());
    EXPECT_TRUE(front->getDoublePanel()->isVisible());
    front->showDoublePanel(false);
    EXPECT_TRUE(front->getScorePanel()->isVisible());
}

TEST_P(PotLayersTest, StoppingTheShakeReturnsBothLayoutsToRestOnTheirIdleFrame) {
    back->start_shake();
    front->start_shake();
    frames(3);
    // Proves that the shake really moved the layout; otherwise the checks for a return to rest
    // would pass trivially.
    EXPECT_NE(front->getLayout()->getPosition(), front->getRestPosition());
    back->stop_shake();
    front->stop_shake(back.get());
    EXPECT_EQ(back->getLayout()->getPosition(), back->getRestPosition());
    EXPECT_EQ(front->getLayout()->getPosition(), front->getRestPosition());
    // A few more frames would reveal a shake action that was still running after the stop.
    frames(5);
    EXPECT_EQ(front->getLayout()->getPosition(), front->getRestPosition());
    // The casts give both pointers the common base type, which a braced list in a range-for needs.
    for (PotLayer* layer : {static_cast<PotLayer*>(back.get()), static_cast<PotLayer*>(front.get())}) {
        if (eng::ui::ActionTimeline* tl = layer->getTimeline()) {
            EXPECT_FALSE(tl->isPlaying());
            EXPECT_EQ(tl->getCurrentFrame(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLayouts, PotLayersTest, ::testing::Bool());

}  // namespace
