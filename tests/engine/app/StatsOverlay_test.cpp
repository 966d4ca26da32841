/*
 * Renders a small scene through eng::StatsOverlay into a NullRenderer and reads the counts that
 * arrive there. Switched off, the overlay must add nothing; switched on, it adds one panel with
 * text lines about the frame.
 */
#include "engine/app/StatsOverlay.h"

#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class StatsOverlayTest : public ogtest::EngineTest {
protected:
    void SetUp() override {
        eng::RefPtr<eng::Scene> scene = eng::Scene::create();
        // One layer that draws, inside a scene: this gives the one draw call and two nodes that
        // the counts below rest on.
        scene->addChild(eng::ColorLayer::create({10, 20, 30, 255}));
        eng::Director::getInstance().runWithScene(scene.get());
    }
    void renderThrough(eng::Renderer& r) { eng::Director::getInstance().render(r); }
};

TEST_F(StatsOverlayTest, DisabledOnlyForwards) {
    eng::NullRenderer inner;
    eng::StatsOverlay overlay(inner);
    renderThrough(overlay);
    // The same scene drawn without the overlay is the yardstick.
    eng::NullRenderer direct;
    renderThrough(direct);
    EXPECT_EQ(inner.drawCalls(), direct.drawCalls());
    EXPECT_EQ(inner.frames(), 1u);
}

TEST_F(StatsOverlayTest, EnabledDrawsOnePanelAndReportsTheFrame) {
    eng::NullRenderer inner;
    eng::StatsOverlay overlay(inner);
    overlay.setEnabled(true);
    renderThrough(overlay);
    EXPECT_EQ(inner.drawCalls(), 2u);  // the colour layer and the panel
    renderThrough(overlay);
    std::vector<std::string> lines = overlay.lines();
    ASSERT_EQ(lines.size(), 3u);
    // Only the start is compared, since the measured rate varies.
    EXPECT_EQ(lines[0].rfind("FPS ", 0), 0u);
    EXPECT_EQ(lines[1], "DC 2");
    EXPECT_EQ(lines[2], "N 2");  // scene and layer
}

TEST_F(StatsOverlayTest, NamesTheRendererOnItsLastLineInGlyphsItHas) {
    eng::NullRenderer inner;
    eng::StatsOverlay overlay(inner);
    overlay.setEnabled(true);
    renderThrough(overlay);
    // The panel without a name is the baseline. "SW" must add at least 2 * 6 * 2 = 24 triangles to
    // it, "GPU" 36.
    uint32_t withoutName = inner.triangles();
    for (const char* name : {"SW", "GPU"}) {
        overlay.setRendererName(name);
        renderThrough(overlay);
        ASSERT_EQ(overlay.lines().size(), 4u);
        EXPECT_EQ(overlay.lines()[3], name);
        // Every letter lights cells: a missing glyph would draw nothing.
        EXPECT_GE(inner.triangles(), withoutName + 2u * 6u * std::string(name).size()) << name;
    }
}

}  // namespace
