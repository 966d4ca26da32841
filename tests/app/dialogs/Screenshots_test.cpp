// Pictures of the settings panel and the pause dialog as the player sees
// them, written to <build>/screenshots/ for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/SdlRenderer.h"
#include "engine/res/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "src/app/CAboutLayer.h"
#include "src/app/ExitGame.h"
#include "src/common/PBGameSet.h"
#include "src/common/PauseLayer.h"
#include "tests/app/dialogs/DialogFixture.h"

namespace {

namespace fs = std::filesystem;

// The expectations here are coarse on purpose: they show that a dialog opened and that something
// was drawn, and leave the look of it to whoever opens the pictures.
class DialogScreenshots : public DialogTest {
protected:
    // A play-screen stand-in: the play background and the settings dialog.
    PBGameSet* playScreen() {
        eng::Layer* screen = openScreen("GameScene");
        eng::RefPtr<eng::Sprite> bg = eng::Sprite::create("bg_xiaochujiemian_01.jpg");
        bg->setPosition(360, 640);
        screen->addChild(bg, -1);
        eng::RefPtr<PBGameSet> settings = PBGameSet::create(true);
        screen->addChild(settings, 20);
        frames(1);
        // The local RefPtr ends here. The returned pointer stays valid because the screen holds
        // the dialog as its child, so it is good for as long as that screen runs.
        return settings.get();
    }
    // A title stand-in with `dialog` on it at z 5.
    void onTitle(const eng::RefPtr<eng::Node>& dialog) {
        eng::Layer* title = openScreen("StartLayer");
        eng::RefPtr<eng::Sprite> bg = eng::Sprite::create("bg_xiaochujiemian_01.jpg");
        bg->setPosition(360, 640);
        title->addChild(bg, -1);
        title->addChild(dialog, 5);
        // The exit dialog starts smaller than its full size and grows, so the frames let it reach
        // its final scale before the picture is taken.
        frames(20);
    }
    // Renders the running scene to screenshots/<name>.png; counts the colours seen.
    static size_t shoot(const std::string& name) {
        auto renderer = eng::SdlRenderer::createOffscreen(720, 1280);
        EXPECT_TRUE(renderer);
        // EXPECT does not leave the function, so this return keeps a missing renderer from being
        // used. The 0 then fails the caller's colour count as well.
        if (!renderer) return 0;
        eng::Director::getInstance().render(*renderer);
        eng::Image image;
        EXPECT_TRUE(renderer->readPixels(image));
        const fs::path dir = fs::path(OG_BUILD_DIR) / "screenshots";
        fs::create_directories(dir);
        EXPECT_TRUE(image.savePng((dir / (name + ".png")).string()));
        std::set<uint32_t> colours;
        // Looks at every sixteenth pixel both ways, which is 45 by 80 or 3600 points on a 720 by
        // 1280 picture.
        for (int y = 0; y < image.height(); y += 16)
            for (int x = 0; x < image.width(); x += 16) {
                const eng::Color4B p = image.pixel(x, y);
                // Packs red, green and blue into one number and leaves alpha out: 255, 128, 0
                // becomes 0xFF8000. The set then counts different colours.
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        return colours.size();
    }
};

TEST_F(DialogScreenshots, SettingsPanelOpen) {
    PBGameSet* settings = playScreen();
    tap(settings->getGearButton());
    // The panel needs frames to open before its state and picture are checked.
    frames(20);
    ASSERT_TRUE(settings->isOpen());
    // A blank picture would give a single colour, so more than 10 shows that content was drawn.
    EXPECT_GT(shoot("settings_open"), 10u);
}

TEST_F(DialogScreenshots, PauseDialog) {
    PBGameSet* settings = playScreen();
    tap(settings->getGearButton());
    frames(20);
    // The exit button belongs to the opened panel, so the gear has to be tapped first and given
    // its frames.
    tap(settings->getExitButton());
    frames(20);
    // The pause dialog is looked for beside the settings, as another child of the same screen.
    ASSERT_NE(settings->getParent()->getChildByName("PauseLayer"), nullptr);
    EXPECT_GT(shoot("pause"), 10u);
}

TEST_F(DialogScreenshots, ExitDialog) {
    onTitle(ExitGame::create());
    EXPECT_GT(shoot("exit"), 10u);
}

TEST_F(DialogScreenshots, AboutDialog) {
    onTitle(CAboutLayer::create());
    EXPECT_GT(shoot("about"), 10u);
}

}  // namespace
