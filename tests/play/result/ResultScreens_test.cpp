// Renders the won dialog, the lost dialog and the continue offer offscreen
// into build/screenshots/ for a look, and checks each draws something.
// Needs the generated pictures.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/res/Image.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Helper.h"
#include "play/result/ResultFixture.h"
#include "src/play/rules/CGameOver.h"
#include "src/play/rules/CGameWin.h"
#include "src/play/rules/GameRevive.h"

namespace resulttest {
namespace {

namespace fs = std::filesystem;

class ResultScreens : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        renderer_ = eng::SdlRenderer::createOffscreen(720, 1280);
        ASSERT_TRUE(renderer_);
        // A stand-in for the board the dialogs dim.
        screen_->addChild(eng::ColorLayer::create(eng::Color4B{70, 90, 160, 255}));
    }

    // Steps `seconds`, renders and saves "<name>.png"; the number of
    // distinct colours on a coarse grid.
    size_t shoot(const std::string& name, float seconds) {
        frames(int(seconds * 40));
        eng::Director::getInstance().render(*renderer_);
        eng::Image image;
        EXPECT_TRUE(renderer_->readPixels(image));
        const fs::path shots = fs::path(OG_BUILD_DIR) / "screenshots";
        fs::create_directories(shots);
        EXPECT_TRUE(image.savePng((shots / (name + ".png")).string()));
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height(); y += 16)
            for (int x = 0; x < image.width(); x += 16) {
                const eng::Color4B p = image.pixel(x, y);
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        return colours.size();
    }

    std::unique_ptr<eng::SdlRenderer> renderer_;
};

TEST_F(ResultScreens, WonDialog) {
    if (!generatedPictures()) GTEST_SKIP() << "no generated pictures";
    open(CGameWin::createWin(27, 2450, 3, {14, 6, 21, 9, 3}, &host_), CGameWin::kZOrder);
    EXPECT_GT(shoot("result_won", 3.f), 20u);
}

// Mid-way: the third star's flower and the score still counting.
TEST_F(ResultScreens, WonDialogCounting) {
    if (!generatedPictures()) GTEST_SKIP() << "no generated pictures";
    open(CGameWin::createWin(27, 2450, 3, {14, 6, 21, 9, 3}, &host_), CGameWin::kZOrder);
    EXPECT_GT(shoot("result_won_counting", 1.95f), 20u);
}

TEST_F(ResultScreens, LostDialog) {
    if (!generatedPictures()) GTEST_SKIP() << "no generated pictures";
    open(CGameOver::createOver(27, {5, 2, 8, 0, 11}, &host_), CGameOver::kZOrder);
    EXPECT_GT(shoot("result_lost", 1.f), 20u);
}

TEST_F(ResultScreens, ContinueOffer) {
    if (!generatedPictures()) GTEST_SKIP() << "no generated pictures";
    open(GameRevive::createBuy(0, 7, 11, {5, 2, 8, 0, 11}, &host_), GameRevive::kZOrder);
    EXPECT_GT(shoot("result_revive", 1.f), 20u);
}

// No video and too few coins: the free button greyed, the coin shop on top.
TEST_F(ResultScreens, ContinueOfferShortOfCoins) {
    if (!generatedPictures()) GTEST_SKIP() << "no generated pictures";
    platform::PlatformBridge::getInstance().setVideoAvailable(false);
    data().setGold(200);
    GameRevive* offer = open(GameRevive::createBuy(0, 7, 11, {5, 2, 8, 0, 11}, &host_), GameRevive::kZOrder);
    ASSERT_TRUE(offer);
    tap(*eng::ui::Helper::seekNodeByName(offer, GameRevive::kBuyName));
    EXPECT_GT(shoot("result_revive_shop", 1.f), 20u);
}

}  // namespace
}  // namespace resulttest
