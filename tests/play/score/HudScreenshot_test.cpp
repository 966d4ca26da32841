// Renders the play screen with some points and a star into
// build/screenshots/hud.png for a look at the top HUD. Needs the generated
// pictures.
#include <filesystem>
#include <set>

#include "engine/render/SdlRenderer.h"
#include "engine/res/Image.h"
#include "play/score/ScoreFixture.h"

TEST_F(ScoreTest, HudDuringPlay) {
    if (!std::filesystem::exists(OG_BUILD_RES_DIR "/newres/bg_fuhuo.png"))
        GTEST_SKIP() << "no generated pictures";
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(720, 1280);
    ASSERT_TRUE(renderer);
    GameScene& play = board(1);
    ASSERT_GE(framesUntilInput(play), 0);
    play.addScore(1350);
    frames(120);
    eng::Director::getInstance().render(*renderer);
    eng::Image image;
    ASSERT_TRUE(renderer->readPixels(image));
    const std::filesystem::path shots = std::filesystem::path(OG_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(image.savePng((shots / "hud.png").string()));
    // The HUD strip draws more than a flat colour.
    std::set<uint32_t> colours;
    for (int y = 0; y < 120; y += 8)
        for (int x = 0; x < image.width(); x += 16) {
            const eng::Color4B p = image.pixel(x, y);
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 20u);
}
