// Renders the dialogs offscreen into the build's screenshots/ folder for a
// look, and checks that each drew something. Needs the generated pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/SdlRenderer.h"
#include "engine/res/Image.h"
#include "src/meta/BuyCoin.h"
#include "src/meta/HeartLayer.h"
#include "src/meta/LockLevel.h"
#include "tests/meta/prelevel/PreLevelFixture.h"

namespace {

namespace fs = std::filesystem;

// Fills the store with a varied state for each dialog, opens it through the common fixture and
// saves the rendered frame as a PNG. The offscreen renderer is created in SetUp() before the base
// fixture builds the scene, and shoot() then renders the director's current scene with it. The
// only automatic check on the picture is a colour count, so the layout itself has to be judged by
// eye.
class Screenshots : public PreLevelTest {
protected:
    void SetUp() override {
        // One generated picture stands for the whole set: if it is absent, the tests are skipped
        // rather than failed, and neither the renderer nor the scene is set up.
        if (!fs::exists(std::string(OG_BUILD_RES_DIR) + "/newres/bg_life.png"))
            GTEST_SKIP() << "no generated pictures in " << OG_BUILD_RES_DIR;
        // Pictures become textures for the renderer that exists when they load.
        renderer_ = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_TRUE(renderer_);
        PreLevelTest::SetUp();
    }
    // Lets the pop-in finish, renders and saves screenshots/<name>.png.
    void shoot(const char* name) {
        seconds(0.6f);
        eng::Director::getInstance().render(*renderer_);
        eng::Image image;
        ASSERT_TRUE(renderer_->readPixels(image));
        const fs::path dir = fs::path(OG_BUILD_DIR) / "screenshots";
        fs::create_directories(dir);
        ASSERT_TRUE(image.savePng((dir / (std::string(name) + ".png")).string()));
        // A 16-pixel grid over 720 x 1280 gives 45 x 80 = 3600 samples. Alpha is left out of the
        // packed value, so a blank or nearly plain picture stays at or below 20 distinct colours
        // and fails.
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height(); y += 16)
            for (int x = 0; x < image.width(); x += 16) {
                const eng::Color4B p = image.pixel(x, y);
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        EXPECT_GT(colours.size(), 20u) << name << " draws little";
    }

    std::unique_ptr<eng::SdlRenderer> renderer_;
};

TEST_F(Screenshots, StartLevel) {
    dc().setLockAdd(true);
    dc().setLockLava(true);
    dc().setTenBallNum(3);
    dc().setLevelStar(12, 2);
    open(StartLevel::createLevel(12));
    shoot("StartLevel");
}

TEST_F(Screenshots, LockLevel) {
    dc().setLockMagic(true);
    dc().setLockAdd(true);
    dc().setLockLava(true);
    dc().setLockSprite(true);
    dc().setLavaNum(2);
    dc().setSpriteNum(1);
    dc().setMagic1(1);
    dc().setItemMagic(1);
    dc().setMagicState(1);
    // At 1000 s into the 1800 s brew the countdown is still running, so the picture shows a
    // brewing potion beside one in stock.
    dc().setStartMagic(kNow - 1000);
    dc().setLevelStar(48, 3);
    open(LockLevel::createLevel(48));
    shoot("LockLevel");
}

TEST_F(Screenshots, HeartLayer) {
    dc().setLife(3);
    open(HeartLayer::CreateLife(1));
    shoot("HeartLayer");
}

TEST_F(Screenshots, BuyCoin) {
    dc().setGold(12345);
    open(BuyCoin::createBuy(false));
    shoot("BuyCoin");
}

}  // namespace
